/*
 * Edits the table of four fee bands, of which an insert allows only one row. An insert is turned
 * away before the form exists if a row is already there; otherwise faixa lays out one line for
 * each band.
 */
#include "registers/windows/cadastra_taxas.h"

#include "core/tables/financial.h"
#include "registers/windows/avisa_limita_registros.h"
#include "registers/windows/form_blocks.h"

namespace varenso {
namespace {

const Picture limite = "@n9.`2";

void faixa(Panel& panel, int number, Decimal& de, Decimal& ate, Decimal& percentual) {
    panel.entry(QString{"Faixa %1, de:"}.arg(number), de, limite);
    panel.sameLine().entry("Até:", ate, limite);
    percentageEntry(panel.sameLine(), "Percentual:", percentual);
}

} // namespace

Task<FormResult> CadastraTaxas(Activity& activity, FormCall call) {
    // This test has to come before the form is built, since call is moved into it. The clerk sees
    // the notice, and the caller gets an empty result.
    if (call.request == Request::Insert && activity.store().select<TabelaTaxas>().exists()) {
        co_await AvisaLimitaRegistros(activity);
        co_return {};
    }
    Form<TabelaTaxas> form{activity, {"CadastraTaxas", "Cadastra TABELA DE TAXAS", 10}, std::move(call)};
    TabelaTaxas& taxas = form.row();
    Panel& faixas = form.tab("&1-Faixas");
    faixa(faixas, 1, taxas.faixa1de, taxas.faixa1ate, taxas.percentual);
    // The percentages of bands 2, 3 and 4 are in percentuaa, percentuab and percentuac; only band
    // 1 uses the plain name.
    faixa(faixas, 2, taxas.faixa2de, taxas.faixa2ate, taxas.percentuaa);
    faixa(faixas, 3, taxas.faixa3de, taxas.faixa3ate, taxas.percentuab);
    faixa(faixas, 4, taxas.faixa4de, taxas.faixa4ate, taxas.percentuac);
    faixas.note("Vale para os imóveis com a incidência \"02-Tabela s/recibo\".");
    co_return co_await form.run();
}

} // namespace varenso
