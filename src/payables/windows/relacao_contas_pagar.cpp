/*
 * Asks for dates and a range of accounts, then lists the bills due that meet both.
 */
#include "payables/windows/relacao_contas_pagar.h"

#include "ledger/windows/campos_do_razao.h"
#include "payables/pages/relacao_contas.h"
#include "payables/windows/partes_contas.h"
#include "ui/report/report_run.h"

namespace varenso {

Task<> RelacaoContasPagar(Activity& activity) {
    CriteriosDeContas criteria;
    ParameterWindow window{activity,
                           {.procedure = "RelacaoContasPagar", .title = "Contas a Pagar", .guarded = true}};
    askPeriodo(window, "Data, de:", criteria.datas);
    askContas(window, criteria.contas);
    // The same `criteria` serves every round, so a reprint needs only the entries that differ to
    // be changed.
    while (co_await window.accepted())
        co_await runReport(activity, payablesReport("RelacaoContasPagar_1", "RelacaoContasPagar.PDF"),
                           RelacaoContasPagar_1, criteria);
}

} // namespace varenso
