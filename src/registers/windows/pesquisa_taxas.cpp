/*
 * Lists the fee table with each of its four bands folded into one text cell. `faixa` turns three
 * fields, the two limits and the percentage, into a function of the row, which the column then
 * uses for its text.
 */
#include "registers/windows/pesquisa_taxas.h"

#include "core/tables/financial.h"
#include "registers/windows/cadastra_taxas.h"
#include "ui/kit/browse.h"

namespace varenso {
namespace {

/// "0,01 a 1.000,00: 10,00%"
std::function<Value(const TabelaTaxas&)> faixa(const Field& de, const Field& ate, const Field& percentual) {
    // The fields are captured by reference, so they must outlive the list that keeps this
    // function.
    return [&](const TabelaTaxas& taxas) {
        const auto shown = [&](const Field& field) { return pictures::money.show(field.get(taxas)); };
        return QString{"%1 a %2: %3%"}.arg(shown(de), shown(ate), shown(percentual));
    };
}

} // namespace

Task<> PesquisaTaxas(Activity& activity) {
    Browse<TabelaTaxas> browse{activity, {"PesquisaTaxas", "Pesquisa TABELA DE TAXAS", 11}};
    List<TabelaTaxas>& list = browse.mainList();
    list.column("Faixa 1:", faixa(TAB::faixa1de, TAB::faixa1ate, TAB::percentual), "@s30")
        .column("Faixa 2:", faixa(TAB::faixa2de, TAB::faixa2ate, TAB::percentuaa), "@s30")
        .column("Faixa 3:", faixa(TAB::faixa3de, TAB::faixa3ate, TAB::percentuab), "@s30")
        .column("Faixa 4:", faixa(TAB::faixa4de, TAB::faixa4ate, TAB::percentuac), "@s30");
    list.order("&1-Faixas", TAB::chave_01);
    list.setRowColour(0x80FFFF);
    list.setLines(3);
    browse.form(CadastraTaxas);
    co_await browse.run();
}

} // namespace varenso
