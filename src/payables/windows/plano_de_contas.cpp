/*
 * Runs the report of the chart of accounts straight away, with no window for criteria first.
 */
#include "payables/windows/plano_de_contas.h"

#include "payables/pages/plano_de_contas.h"
#include "ui/report/report_run.h"

namespace varenso {

Task<> ListagemPlanoDeContas(Activity& activity) {
    co_await runReport(activity, payablesReport("PlanoDeContas", "PlanoDeContas.PDF"), printPlanoDeContas);
}

} // namespace varenso
