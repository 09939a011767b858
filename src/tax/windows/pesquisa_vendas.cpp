/*
 * Browses the sales in the order of chave_01, with a finder on the year, and opens Cadastra_vendas
 * as the form of a record.
 */
#include "tax/windows/pesquisa_vendas.h"

#include "core/tables/sales.h"
#include "tax/windows/cadastra_vendas.h"
#include "ui/kit/browse.h"

namespace varenso {

Task<> Pesquisa_vendas(Activity& activity) {
    Browse<Venda> browse{activity, {"Pesquisa_vendas", "Pesquisa VENDAS", 11}};
    List<Venda>& list = browse.mainList();
    list.column("Ano:", VEN::ano_venda, "@n04").aligned(Qt::AlignLeft, Qt::AlignHCenter);
    list.column("Seq.:", VEN::sequenciai, "@n02");
    list.column("Nome do Comprador:", VEN::nome_comprador).setColumnWidth(42);
    list.column("Nome do Vendedor:", VEN::nome_vendedor).setColumnWidth(42);
    // The order brings the finder on the year with it, so it is set before startAt asks the list
    // for its finder entry.
    list.order({}, VEN::chave_01, Finder::entry("Ano:", VEN::ano_venda, "@n04"));
    list.setRowColour(0x80FFFF);
    list.tip("Pesquisando Registros");
    browse.startAt(list.finderEntry().tip("Ano da realização da venda"));
    browse.form(Cadastra_vendas);
    browse.neverSelects();
    co_await browse.run();
}

} // namespace varenso
