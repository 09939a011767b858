#include "reports/windows/contratos_vencer.h"

#include "reports/pages/contratos_vencer.h"
#include "reports/windows/campos_de_cobranca.h"
#include "ui/report/report_run.h"

namespace varenso {

Task<> ContratosVencer(Activity& activity) {
    ImoveisNoPeriodo criteria;
    ParameterWindow window{
        activity,
        {.procedure = "ContratosVencer", .title = "Relação de Contratos a Vencer", .guarded = true}};
    askImoveisNoPeriodo(window, "Entre:", criteria);
    while (co_await window.accepted())
        co_await runReport(activity, payablesReport("ContratosVencer_1", "ContratosVencer.PDF"),
                           ContratosVencer_1, criteria);
}

} // namespace varenso
