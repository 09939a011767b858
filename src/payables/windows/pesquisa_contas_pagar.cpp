/*
 * Shows three lists that hang from one another: the chosen property and the month typed select a
 * header, and that header selects its bills. Each lower list is filled by a function that reads
 * the current row above it, and `follows` ties it to that list. Inserting a header opens
 * `CadastraContasPagar` on a row made from the same property and month that the query uses.
 */
#include "payables/windows/pesquisa_contas_pagar.h"

#include "audit/windows/audit_keys.h"
#include "core/lookups.h"
#include "core/tables/properties.h"
#include "payables/windows/cadastra_contas_pagar.h"
#include "payables/windows/partes_contas.h"
#include "ui/kit/browse.h"

namespace varenso {
namespace {

List<Imovel>& listaDeImoveis(Panel& panel) {
    List<Imovel>& list = panel.list<Imovel>("List");
    list.column("Imóvel:", IMO::codigoimov, pictures::code)
        .column("Endereço:", IMO::enderecoim)
        .column("Bairro:", &Imovel::bairro, "@s25",
                [](const Imovel&) { return RowList::CellStyle{.bold = true}; });
    list.order({}, IMO::chave_03, Finder::step(IMO::bairro)).letters(IMO::bairro);
    list.setRowColour(0xB5FFFF);
    list.setLines(6);
    list.tip("Código do imóvel");
    return list;
}

void listaDeItens(Panel& panel, List<Pagamento>& pagamentos) {
    List<ContaPagar>& list = panel.list<ContaPagar>("List:2");
    list.column("Imóvel:", CON::adm, pictures::code);
    colunasDaConta(list, "Código\nda", "Código\nConta");
    list.column("Vencimento:", CON::vencimento)
        .column("Valor:", CON::valor, pictures::money)
        .column("Data da\nBaixa:", CON::data_baixa)
        .column("Valor da\nBaixa:", CON::valor_baixa, pictures::money);
    // The function asks for the current header each time it runs, so the bills fetched are those
    // of the header chosen at that moment.
    list.order({}, [&] { return itensDe(pagamentos.window().store(), pagamentos.current()); });
    list.setRowColour(0xACFFFF);
    list.setLines(7);
    list.tip("Código do imóvel");
    list.follows(pagamentos);
}

// The order of the checks matters, since each refusal throws and ends them: month 0 is reported
// first, then a month such as 13, and whatever is still invalid after that is put down to the
// year.
Task<> exigePeriodo(Activity& activity, Month periodo) {
    if (periodo.month() == 0)
        co_await recusa(activity, "O mês deve ser informado na inclusão !");
    if (periodo.month() > 12)
        co_await recusa(activity, "O mês deve estar entre 1 e 12");
    if (!periodo.isValid())
        co_await recusa(activity, "O ano deve ser informado na inclusão !");
}

} // namespace

Task<> PesquisaContasPagar(Activity& activity) {
    Month periodo;
    Browse<Pagamento> browse{activity, {"PesquisaContasPagar", "Pesquisa Contas a Pagar", 11}};
    List<Imovel>& imoveis = listaDeImoveis(browse);
    const auto [mes, ano] = browse.month("Período:", periodo);

    List<Pagamento>& pagamentos = browse.mainList();
    pagamentos.column("Imóvel:", PAG::adm, pictures::code)
        .column(
            "Endereço:", [&](const Pagamento& row) { return enderecoDoImovel(browse.store(), row.adm); },
            "@s40");
    // The month goes into the key with its year first, here and in `newRows`. If the two differed,
    // a header just inserted would not be found by this query.
    pagamentos.order({}, [&] {
        return browse.store().select(PAG::chave_02, imoveis.current().codigoimov, periodo.yearFirst());
    });
    pagamentos.setRowColour(0x80FFFF);
    pagamentos.tip("Pesquisando Registros");
    // A property has one header a month, so the room to spare is for the other two lists.
    pagamentos.setLines(1);
    pagamentos.widget().parentWidget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    pagamentos.follows(imoveis);
    // `follows` ties the list to the property only, so an edit of the month or the year has to
    // move it explicitly.
    for (Entry* entry : {&mes, &ano})
        entry->onEdit([&] { pagamentos.move(RowList::Move::First); });
    listaDeItens(browse, pagamentos);

    browse.form(CadastraContasPagar);
    browse.beforeInsert([&] { return exigePeriodo(activity, periodo); });
    browse.newRows([&] {
        return std::make_shared<Pagamento>(
            Pagamento{.adm = imoveis.current().codigoimov, .periodo = periodo.yearFirst()});
    });
    browse.neverSelects();
    browse.helpIsTabStop = false;
    // The history is looked up by the property, not by the header in the main list.
    offerRecordHistory(browse, [&] { return AuditKeys{imoveis.current()}; });
    co_await browse.run();
}

} // namespace varenso
