/*
 * Asks for a period, a range of clients and a reference month, and runs the CPMF report once the
 * window is accepted.
 */
#include "ledger/windows/relatorio_cpmfs.h"

#include "ledger/pages/relatorio_cpmfs.h"
#include "ledger/windows/campos_do_razao.h"
#include "ui/report/report_run.h"

namespace varenso {

Task<> RelatorioCPMFs(Activity& activity) {
    // Declared before the window, whose fields refer to its members. `mensagem` stays empty, as it
    // is not asked for here.
    CriteriosDoRazao criteria;
    ParameterWindow window{activity, {"RelatorioCPMFs", "Relatório de CPMFs"}};
    askPeriodo(window, "Data, de:", criteria.periodo);
    askClientes(window, criteria.clientes);
    askReferencia(window, criteria.referencia);
    if (co_await window.accepted())
        co_await runReport(activity, {"RelatorioCPMFs_1", "RelatorioCPMFs.PDF"}, RelatorioCPMFs_1, criteria);
}

} // namespace varenso
