/*
 * Runs two windows over one editor of ledger lines, which differ in where their selection comes
 * from. In the first, the lists of landlords, tenants and property follow one another, and the
 * tenant and date chosen there go into the selection inside the editor. In the second the caller
 * hands over a finished selection, so there is no list to pick from. New lines, the list and its
 * totals are all asked of the same edicao_ object that holds the selection.
 */
#include "billing/windows/pesquisa_recibos.h"

#include "audit/windows/audit_keys.h"
#include "billing/rules/recibos.h"
#include "billing/windows/partes.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "registers/windows/pesquisa_plano_contas.h"
#include "ui/kit/edit_browse.h"

namespace varenso {
namespace {

constexpr QRgb amareloPalido = 0xACFFFF;

/// The window in which a tenant's charges are edited. Its procedure adds the columns that lead up to the
/// account.
class EditorDeRecibos : public EditBrowse<Lancamento> {
public:
    EditorDeRecibos(Activity& activity, WindowSpec spec, EdicaoDeRecibos edicao)
        : EditBrowse{activity, std::move(spec)}, edicao_{std::move(edicao)} {
        require(edicao_.obrigatorios());
        // These functions run after construction, so they go through the member and not the
        // parameter, which has been moved from. A new line takes the tenant and date selected by
        // then.
        startWith([this] { return edicao_.selecao.newLine(); });
        saveWith([this](Store& store, Lancamento& line) { return edicao_.grava(store, line); });
        deleteWith(ExcluiRecibo);
    }

    LocacaoNaData& selecao() { return edicao_.selecao; }

    /// Puts the list in the window, with its totals below.
    List<Lancamento>& listaDeRecibos(Finder finder, const QString& promptLiquido) {
        auto& list = mainList();
        list.order("&1-Descrição", [this] { return edicao_.lines(store()); }, std::move(finder));
        list.setRowColour(amareloClaro);
        list.setWidth(larguraDaJanela);
        // Totals and net are worked out on each selection and kept in members. The net is handed
        // on as a function because its value changes after the row of totals is built.
        list.onSelect([this] {
            totais_ = edicao_.totais(store());
            liquido_ = edicao_.liquido(store());
        });
        linhaDeTotais(*this, totais_, promptLiquido, [this] { return liquido_; });
        return list;
    }

    void colunasDaContaAoPeriodo() {
        // The lookup functions below run after this method has returned. They may capture this by
        // reference because it names the row under edit and not a local copy.
        Lancamento& line = row();
        cell("Conta:", BAL::codigoconta_1, "@n1");
        mainList().setColumnUncoloured();
        cell({}, BAL::codigoconta_2, "@n03")
            .lookup(
                [&] {
                    // The key needs both parts of the account, so the lookup sits on the second
                    // cell and the first has none.
                    return store().select(PLA::chave_01, line.codigoconta_1, line.codigoconta_2).exists();
                },
                [&] { return chooseAccount(activity(), line.codigoconta_1, line.codigoconta_2); });
        mainList().setColumnUncoloured();
        colunaDescricao(mainList());
        cell("Complemento:", BAL::complemento);
        cell("Valor", BAL::valor, pictureValor);
        mainList().setColumnWidth(11);
        cell("Período:", BAL::periodo, pictures::month);
    }

private:
    EdicaoDeRecibos edicao_;
    Totais totais_;
    Decimal liquido_;
};

List<Locador>& listaDeLocadores(Panel& panel) {
    auto& list = panel.list<Locador>("List:4");
    list.column("Código:", LOCD::codigoloca).column("Nome do locador:", LOCD::nomelocado);
    list.order({}, LOCD::chave_02, Finder::step(LOCD::nomelocado)).letters(LOCD::nomelocado);
    list.setRowColour(amareloPalido);
    list.setLines(6);
    return list;
}

List<Locatario>& listaDeLocatarios(Panel& panel, List<Locador>& locadores) {
    auto& list = panel.list<Locatario>("List:2");
    list.column("Locador:", LOCT::cliente).column("Imóvel:", LOCT::codigoimov);
    list.column("Qtde Loca.:", LOCT::sequenciai, "@n02").column("Locatário:", LOCT::nomelocata);
    // It reads the landlord highlighted at the moment of the query. The order by name matches the
    // finder, which steps by the same field.
    const auto doLocador = [&] {
        return list.window()
            .store()
            .select(LOCT::chave_01, locadores.current().codigoloca)
            .orderBy({LOCT::nomelocata});
    };
    list.order({}, doLocador, Finder::step(LOCT::nomelocata)).letters(LOCT::nomelocata, "LocatorSheet:3");
    list.setRowColour(amareloPalido);
    list.setLines(6);
    list.follows(locadores);
    return list;
}

/// It has one row, so it takes none of the height to spare.
List<Imovel>& listaDoImovel(Window& window, Panel& panel, List<Locatario>& locatarios) {
    auto& list = panel.add(std::make_unique<List<Imovel>>(window, "List:3"));
    list.column("Imóvel:", IMO::codigoimov).column("Endereço:", IMO::enderecoim);
    list.column("Bairro:", IMO::bairro).column("Cidade:", IMO::cidade).column("UF:", IMO::estado);
    list.order({}, [&] { return window.store().select(IMO::chave_01, locatarios.current().codigoimov); });
    list.setRowColour(amareloPalido);
    list.setLines(1);
    list.follows(locatarios);
    return list;
}

} // namespace

Task<> PesquisaRecibos(Activity& activity) {
    EditorDeRecibos editor{
        activity, {"PesquisaRecibos", "Pesquisa BOLETOS", 10}, {EdicaoDeRecibos::Cobranca}};
    auto [left, right] = editor.columns(1, 1);
    auto& locadores = listaDeLocadores(left);
    auto& locatarios = listaDeLocatarios(right, locadores);
    // New lines start from the editor's selection, not from this list, so the tenant has to be
    // copied over when another is picked.
    locatarios.onSelect([&] { editor.selecao().locatario = locatarios.current(); });
    auto [doImovel, daData] = editor.columns(1, 0);
    auto& imovel = listaDoImovel(editor, doImovel, locatarios);
    // The entry gets a function because the list of charges is set up only further down.
    entradaVencimento(daData, editor.selecao().data, [&]() -> RowList& { return editor.mainList(); });

    auto& recibos = editor.listaDeRecibos(Finder::step(BAL::codigoimovel), "Líquido:");
    editor.cell("Locador:", BAL::codigocliente);
    editor.cell("Imóvel:", BAL::codigoimovel).lookup(lookupImovel);
    recibos.column(
        "Endereço:",
        [&](const Lancamento& line) {
            // Each line looks up its own property, and a code that yields no name leaves the cell
            // empty.
            return lookupImovel.nameOf(editor.store(), line.codigoimovel).value_or("");
        },
        "@s40");
    editor.cell("Receita:", BAL::datareceita);
    editor.colunasDaContaAoPeriodo();
    recibos.setLines(8);
    recibos.follows(locatarios);

    // The keys are gathered when asked for, from the rows then current in the three lists.
    offerRecordHistory(
        editor, [&] { return AuditKeys{locadores.current(), locatarios.current(), imovel.current()}; });
    editor.onOpen([&] { imovel.focus(); });
    // The functions given to the lists refer to locals of this coroutine, which live until the
    // window has finished running.
    co_await editor.run();
}

// The selection comes by value because the address column refers to it while the window runs. The
// editor holds a second copy, so a change made there would not reach that column.
Task<> PesquisaRecibos_atra(Activity& activity, LocacaoNaData selecao) {
    EditorDeRecibos editor{
        activity, {"PesquisaRecibos_atra", "Pesquisa RECIBOS", 10}, {EdicaoDeRecibos::Atrasados, selecao}};
    auto& recibos = editor.listaDeRecibos(Finder::entry("Imóvel:", BAL::codigoimovel), "Líqüido:");
    recibos.finderEntry().tip("Código Numérico do Imóvel");
    recibos.column("Imovel:", BAL::codigoimovel);
    recibos.column(
               "Endereço:", [&](const Lancamento&) { return selecao.locatario.endereco; }, "@s40")
        .uncoloured();
    recibos.column("Receita:", BAL::datareceita).uncoloured();
    editor.colunasDaContaAoPeriodo();
    editor.cell("Data Pgto.:", BAL::datapagamento);
    recibos.setLines(10);
    editor.note("* Tela para lançamento direto, não modifica saldos *");
    // Its own road is the late postings' item, whatever the registers allow.
    editor.registerRight = LancaAtrasados;
    co_await editor.run();
}

} // namespace varenso
