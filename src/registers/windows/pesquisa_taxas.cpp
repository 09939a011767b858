#include "registers/windows/pesquisa_taxas.h"

#include "core/tables/financial.h"
#include "registers/windows/cadastra_taxas.h"
#include "ui/browse.h"

namespace varenso {

Task<> PesquisaTaxas(Activity& activity) {
    Browse<TabelaTaxas> browse{activity, {"PesquisaTaxas", "Pesquisa TABELA DE TAXAS", 11}};
    List<TabelaTaxas>& list = browse.mainList();
    const auto faixa = [&](int number, const Field& de, const Field& ate, const Field& percentual) {
        list.column(QString{"Faixa %1\nDe:"}.arg(number), de, "@n9.`2")
            .column("\nAté:", ate, "@n9.`2")
            .column("\n%", percentual, "@n6`2");
    };
    faixa(1, TAB::faixa1de, TAB::faixa1ate, TAB::percentual);
    faixa(2, TAB::faixa2de, TAB::faixa2ate, TAB::percentuaa);
    faixa(3, TAB::faixa3de, TAB::faixa3ate, TAB::percentuab);
    faixa(4, TAB::faixa4de, TAB::faixa4ate, TAB::percentuac);
    list.order("&1-Faixas", TAB::chave_01);
    list.setRowColour(0x80FFFF);
    list.setLines(3);
    browse.form(CadastraTaxas);
    co_await browse.run();
}

} // namespace varenso
