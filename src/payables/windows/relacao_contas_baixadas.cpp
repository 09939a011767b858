/*
 * Asks for dates alone and lists the bills settled within them, as often as the window is
 * accepted.
 */
#include "payables/windows/relacao_contas_baixadas.h"

#include "ledger/windows/campos_do_razao.h"
#include "payables/pages/relacao_contas.h"
#include "ui/report/report_run.h"

namespace varenso {

Task<> RelacaoContasBaixadas(Activity& activity) {
    // The other criteria keep their initial values, since this window has no entry for them.
    CriteriosDeContas criteria;
    ParameterWindow window{
        activity, {.procedure = "RelacaoContasBaixadas", .title = "Contas Baixadas", .guarded = true}};
    askPeriodo(window, "Data, de:", criteria.datas);
    while (co_await window.accepted())
        co_await runReport(activity, payablesReport("RelacaoContasBaixadas_1", "RelacaoContasBaixadas.PDF"),
                           RelacaoContasBaixadas_1, criteria);
}

} // namespace varenso
