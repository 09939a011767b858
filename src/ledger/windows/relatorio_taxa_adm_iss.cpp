/*
 * Asks for a reference month and runs the report of the fees charged once the window is accepted.
 */
#include "ledger/windows/relatorio_taxa_adm_iss.h"

#include "ledger/pages/relatorio_taxa_adm_iss.h"
#include "ledger/windows/campos_do_razao.h"
#include "ui/report/report_run.h"

namespace varenso {

Task<> RelatorioTaxaADM_ISS(Activity& activity) {
    // The month and year are the report's only criterion, so they go to it without a
    // `CriteriosDoRazao` around them.
    MesDeReferencia referencia;
    ParameterWindow window{activity, {"RelatorioTaxaADM_ISS", "Relação de Taxas Cobradas"}};
    askReferencia(window, referencia);
    if (co_await window.accepted())
        co_await runReport(activity, {"RelatorioTaxaADM_ISS_1", "RelatorioTaxaADM_ISS.PDF"},
                           RelatorioTaxaADM_ISS_1, referencia);
}

} // namespace varenso
