/*
 * Builds and runs the property form, one function per tab, all working on the same form row. Two
 * objects live beside the form for as long as it runs: the active tenant with his landlord,
 * reloaded whenever a row is shown, and the helper that confirms the name of the adjustment index.
 * The tabs keep references to both, so they must outlive the form. Tenant and landlord are display
 * only and are not saved from here.
 */
#include "registers/windows/cadastra_imoveis.h"

#include "audit/windows/audit_keys.h"
#include "core/tables/people.h"
#include "registers/windows/form_blocks.h"
#include "registers/windows/fotos_do_imovel.h"
#include "registers/windows/pesquisa_indices.h"

namespace varenso {
namespace {

using FormImovel = Form<Imovel>;

// A comma before the cents, as in every other money entry: with a period on both sides of the thousands, a
// rent of "1.000.00" cannot be told from a hundred thousand.
const Picture taxa = "@n-10.`2";
const Picture aluguel = "@n-15.`2";
const Options simOuNao{"SIM", "NÃO"};

/// Who rents the property now, and from whom. The form only shows them.
struct Partes {
    // Both members are default rows when the property has no active tenant, so the displays need
    // no separate case for a vacant one.
    Locatario locatario;
    Locador locador;
};

// The landlord is reached through the active tenant's row, not through the property, so a property
// without an active tenant shows neither of them.
Partes partesDe(Store& store, const Imovel& imovel) {
    // A new property has code 0 until one is entered, and then no search is made.
    const auto locatario =
        imovel.codigoimov ? store.find(LOCT::chave_05, imovel.codigoimov, "A") : std::nullopt;
    if (!locatario)
        return {};
    // A landlord who is not found becomes an empty row, and the tenant is still shown.
    return {*locatario, store.find(LOCD::chave_01, locatario->cliente).value_or(Locador{})};
}

/// Sends the clerk to the table of indices to confirm a typed name.
class ConsultaDeIndice {
public:
    // Accepts an empty name, a name stored under the last chosen date, or the name whose lookup
    // was just cancelled; otherwise it opens the lookup. For example, typing "X" and cancelling
    // throws Cancelled; confirming "X" again passes, but a third time opens the lookup once more,
    // because the exchange forgets the cancelled name on each call.
    Task<> confirma(Activity& activity, QString& tipo) {
        // After a cancelled lookup the name may stay as it was typed.
        const bool dispensada = std::exchange(cancelado_, {}) == tipo;
        if (tipo.isEmpty() || dispensada || activity.store().find(IND::chave_01, tipo, ultimaData_))
            co_return;
        // The lookup starts from the typed name and the last chosen date.
        const auto indice =
            co_await PesquisaIndices(activity, Indice{.datadoindice = ultimaData_, .tipoindice = tipo});
        if (!indice) {
            // This must be stored before the throw, or the clerk could never keep a name that the
            // table lacks.
            cancelado_ = tipo;
            throw Cancelled{};
        }
        // The chosen name replaces the typed one, and its date is kept, so confirming the same
        // name again finds the row and opens no window.
        tipo = indice->tipoindice;
        ultimaData_ = indice->datadoindice;
    }

private:
    // Holds the default date until a first index is chosen, and is then part of the key for later
    // searches.
    Date ultimaData_;
    // Empty when no cancelled name is waiting to be accepted.
    QString cancelado_;
};

void abaDadosBasicos(FormImovel& form) {
    Imovel& imovel = form.row();
    Panel& aba = form.tab("&1-Dados Básicos");
    auto [dados, locacao] = aba.columns(1, 0);
    dados.entry("Código do imóvel:", imovel.codigoimov).required();
    dados.combo("Tipo da locação:", imovel.tipolocaca, {"APTO", "CASA", "SALA", "LOJA\\GALPÃO"}).remembered();
    // The first text of each pair is shown and the second goes into the row: choosing "Rural"
    // stores "R".
    dados.options("Tipo do Imóvel", imovel.tipo_imovel, {{"Rural", "R"}, {"Urbano", "U"}});
    dados.entry("Endereço:", imovel.enderecoim).remembered().required();
    dados.entry("Bairro:", imovel.bairro).remembered().required();
    dados.entry("Cidade:", imovel.cidade).remembered().required();
    form.mayLeaveBlank(dados.entry("Código Cidade:", imovel.codigo_municipio, "@n04").required());
    dados.sameLine().entry("Estado:", imovel.estado).remembered().required();
    dados.sameLine().entry("CEP:", imovel.cep, pictures::cep);
    dados.entry("Inscrição Predial:", imovel.inscpredia).remembered();
    dados.entry("Telefone:", imovel.telefone, "@P(>>>>)>>>>->>>#P");
    dados.entry("Logradouro:", imovel.logradouro).remembered();
    dados.entry("Vagas Garagem:", imovel.vagasgarag);

    // The contract group on the next tab compares the occupation with "LOCADO" to decide which
    // entries are required, so the two texts must stay the same.
    locacao.options("Ocupação", imovel.ocupacao, {"VAZIO", "LOCADO"}, Qt::Vertical);
    locacao.options("Tipo Locação", imovel.tipolocacb, {"Redidencial", "Não Residencial", "Comercial"},
                    Qt::Vertical);
    locacao.options("Prioridade", imovel.prioridade, {{"Prioridade 1", 1}, {"Prioridade 2", 2}}, Qt::Vertical)
        .tip("Indica quais imóveis terão boletos  impressos");
    locacao.entry("Dia da Cobrança:", imovel.dia_cobranca)
        .required()
        .tip("Dia em que a cobrança do aluguel será realizada");
    aba.note("Clique em Ajuda para informações sobre a Prioridade");
}

// Start, term and end of the contract share one rule through seLocado, and the index entry hands
// its edits to the lookup helper. The helper is held by reference, which is why its owner is the
// function that runs the form.
void grupoContrato(FormImovel& form, Panel& contrato, ConsultaDeIndice& indices) {
    Imovel& imovel = form.row();
    const auto seLocado = [&](Control& control) -> Control& {
        form.mayLeaveBlank(control);
        // The condition reads the row each time it is evaluated, so changing the occupation on the
        // first tab changes what is required here. It captures the row by reference for that
        // purpose.
        return control.requiredWhen([&imovel] { return imovel.ocupacao == "LOCADO"; });
    };
    seLocado(contrato.entry("Início do Contrato:", imovel.iniciocont));
    seLocado(contrato.entry("Prazo:", imovel.prazo)).suffix("meses");
    // The end date is copied to the last addendum only while that is empty. If the end is first
    // accepted as 31/12 and later moved to 30/06, the addendum keeps 31/12 unless it is edited
    // itself.
    seLocado(contrato.entry("Fim do Contrato:", imovel.fimcontrat)).onAccept([&imovel] {
        if (!imovel.ultimoadit)
            imovel.ultimoadit = imovel.fimcontrat;
    });
    contrato.entry("Último aditivo:", imovel.ultimoadit);
    contrato.entry("Período do Reajuste:", imovel.datareajus);
    // The edit handler returns a task because confirming the name may open a window; the helper
    // may also replace the text in the row.
    contrato.entry("Índice do reajuste:", imovel.indicereaj).remembered().onEdit([&] {
        return indices.confirma(form.activity(), imovel.indicereaj);
    });
    contrato.entry("Renovação do Seguro:", imovel.renovacaos);
    contrato.options("Situação Atual", imovel.situacaoat, {"Em Vigor", "Tempo Indeterminado", "Renovado"},
                     Qt::Vertical);
}

void abaOutrosDados(FormImovel& form, ConsultaDeIndice& indices) {
    Imovel& imovel = form.row();
    auto [esquerda, direita] = form.tab("&2-Outros Dados").columns(1, 1);
    grupoContrato(form, esquerda.group("Dados do Contrato"), indices);

    Panel& financiamento = direita.group("Financiamento");
    financiamento.options("Financiamento", imovel.financiame, simOuNao);
    financiamento.entry("Agente financeiro:", imovel.agentfinan).remembered();
    financiamento.entry("Término do financiamento:", imovel.terminofin);
    financiamento.entry("Condomínio Edifício:", imovel.condedific).width(28).remembered();
}

// Joins the building's management company, which is edited in the property's row, with the
// landlord and tenant, who are only displayed.
void abaAdministradora(FormImovel& form, const Partes& partes) {
    Imovel& imovel = form.row();
    Panel& aba = form.tab("&3-Administradora");
    Panel& edificio = aba.group("Administradora do edifício");
    edificio.entry("Administradora:", imovel.administra).remembered();
    edificio.entry("Endereço da Administradora:", imovel.enderecoad).remembered();
    edificio.entry("Bairro:", imovel.bairroadm).remembered();
    edificio.entry("Telefones:", imovel.telefones).remembered();
    edificio.entry("CEP:", imovel.cepadm, pictures::cep);
    edificio.sameLine().entry("Vencimento ordinário:", imovel.vencordina, "@n2");

    // These names are bound to the caller's object, not to a copy. The displays read them when
    // they are drawn, so assigning new parties to that object is enough; a copy taken here would
    // keep the empty rows that exist while the tabs are built.
    const auto& [locatario, locador] = partes;
    Panel& pessoas = aba.group("Locador e locatário");
    pessoas.display("Nome do locador:", [&] { return locador.nomelocado; }).named("?LOCD:NOMELOCADO");
    pessoas.sameLine().display({}, [&] { return locador.codigoloca; }, "@n06b").named("?LOCD:CODIGOLOCA");
    pessoas.display("Telefones:", [&] { return locador.telefonere; }).named("?LOCD:TELEFONERE");
    pessoas.display("Locatário:", [&] { return locatario.nomelocata; }).named("?LOCT:NOMELOCATA");
    pessoas.display("Telefone:", [&] { return locatario.telefonere; }, "@s30").named("?LOCT:TELEFONERE");
}

void abaTaxas(FormImovel& form) {
    Imovel& imovel = form.row();
    Panel& aba = form.tab("&4-Taxas");
    Panel& taxas = aba.group("Taxas");
    // Puts a percentage and its yes-or-no choice on one line and returns the choice, not the
    // percentage. A suffix added by the caller, such as "(1º aluguel)", therefore follows the drop
    // list.
    const auto linha = [&](const char* prompt, Decimal& percentual, QString& calcula,
                           const char* tip) -> Control& {
        taxas.entry(prompt, percentual, taxa).suffix("%");
        return taxas.sameLine().dropList("Calcula:", calcula, simOuNao).tip(tip);
    };
    linha("Taxa de comercialização:", imovel.taxacomerc, imovel.calculataxacomercia,
          "Calcula Taxa de Comercialização ?")
        .suffix("(1º aluguel)");
    linha("Taxa de Renovação do Contrato:", imovel.taxarenova, imovel.calculataxarenova,
          "Calcula Taxa de Renovação ?");
    linha("Taxa de administração:", imovel.taxaadmini, imovel.calculataxaadm,
          "Calcula Taxa de Administração ?");
    // The stored value is the two-digit text that each label starts with, such as "02", and not a
    // number.
    taxas.options("Incidência", imovel.incidencia,
                  {{"01-Taxa s/aluguel", "01"}, {"02-Tabela s/recibo", "02"}, {"03-Taxa s/recibo", "03"}});

    Panel& alugueres = aba.group("Alugueres");
    alugueres.entry("Aluguel Atual:", imovel.aluguelatu, aluguel);
    alugueres.entry("Aluguel Anterior:", imovel.aluguelant, aluguel);
    alugueres.entry("Data do Reajuste:", imovel.dtreajuste);
    alugueres.entry("Data Reajuste Anterior:", imovel.dtreajante);
    alugueres.options("Desconta Imp. Renda", imovel.descontoir, simOuNao);
}

// Pairs searchable columns of the property table with the words shown for them. Some, such as
// periodorea and cidadeadm, have no entry on the tabs built above. The tenant's name here is a
// column of the property itself, separate from the active tenant's row shown on the third tab.
std::vector<RecordForm::Searchable> camposPesquisados() {
    return {{IMO::tipolocaca, "Tipo da locação"},
            {IMO::especificacao, "Especificação sobre o tipo do imóvel"},
            {IMO::enderecoim, "Endereço do imóvel"},
            {IMO::bairro, "Bairro do imóvel"},
            {IMO::cidade, "Cidade do imóvel"},
            {IMO::estado, "Estado do imóvel"},
            {IMO::inscpredia, "Inscrição predial"},
            {IMO::logradouro, "Logradouro do imóvel"},
            {IMO::telefone, "Telefone do imóvel"},
            {IMO::ocupacao, "Se está locado ou não"},
            {IMO::tipolocacb, "Tipo da locação"},
            {IMO::situacaoat, "Situação atual"},
            {IMO::indicereaj, "Índice do reajuste"},
            {IMO::financiame, "Financiamento ?"},
            {IMO::agentfinan, "Agente financeiro"},
            {IMO::condedific, "Condomínio do edifício"},
            {IMO::calculataxaadm, "Calcula Taxa de Administração ?"},
            {IMO::calculataxacomercia, "Calcula Taxa de Comercialização ?"},
            {IMO::calculataxarenova, "Calcula Taxa de Renovação ?"},
            {IMO::descontoir, "Desconta Imposto de Renda ?"},
            {IMO::incidencia, "Incidência da taxa de administração"},
            {IMO::administra, "Nome da administradora do edifício"},
            {IMO::enderecoad, "Endereço da administradora"},
            {IMO::telefones, "Telefones da administradora"},
            {IMO::bairroadm, "Bairro da administradora"},
            {IMO::cidadeadm, "Cidade da administradora"},
            {IMO::estadoadm, "Estado da administradora"},
            {IMO::periodorea, "Freqüência do reajuste"},
            {IMO::nomelocata, "Nome do locatário"},
            {IMO::telefonelocatario, "Telefones do locatário"},
            {IMO::imagemimovel_01, "Primeira imagem do imóvel"},
            {IMO::imagemimovel_02, "Segunda imagem do imóvel"},
            {IMO::imagemimovel_03, "Terceira imagem do imóvel"},
            {IMO::imagemimovel_04, "Quarta imagem do imóvel"},
            {IMO::tipo_imovel, "Tipo do imóvel"},
            {IMO::observacao, "Qualquer observação que sobre o imóvel"},
            {IMO::obsimagemimovel_01, "OBS sobre a primeira imagem do imóvel"},
            {IMO::obsimagemimovel_02, "OBS sobre a segunda imagem do imóvel"},
            {IMO::obsimagemimovel_03, "OBS sobre a terceira imagem do imóvel"},
            {IMO::obsimagemimovel_04, "OBS sobre a quarta imagem do imóvel"}};
}

} // namespace

Task<FormResult> CadastraImoveis(Activity& activity, FormCall call) {
    // Declared before the form, and so destroyed after it, because the tabs and handlers below
    // hold references to this object and the next.
    Partes partes;
    ConsultaDeIndice indices;
    FormImovel form{activity, {"CadastraImoveis", "Cadastra IMÓVEIS", 16}, call};
    // The calls follow the numbers in the tab titles, which are also their shortcut keys, so a tab
    // that moves needs both its call and its number changed.
    abaDadosBasicos(form);
    abaOutrosDados(form, indices);
    abaAdministradora(form, partes);
    abaTaxas(form);
    form.tab("&5-Observação").memo({}, form.row().observacao);
    abasDeFotos(form, NaPastaDoPrograma::SoONome);

    form.navigationBar(camposPesquisados());
    warnOfWhatGoes(form);
    // A new property starts with "Prioridade 1" already chosen, since that option stores 1.
    form.onNewRow([&] { form.row().prioridade = 1; });
    // Moving to another row replaces both parties at once; without this the third tab would go on
    // showing the tenant and landlord of the row before.
    form.onRowShown([&] { partes = partesDe(form.store(), form.row()); });
    offerHistory(form);
    // The keys are built when the history asks for them, so they belong to the parties of the row
    // on show and not to the empty ones present at this point.
    offerFieldHistory(form, [&] { return AuditKeys{partes.locador, partes.locatario}; });
    co_return co_await form.run();
}

} // namespace varenso
