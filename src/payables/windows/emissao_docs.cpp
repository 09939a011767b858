/*
 * Asks for a range of properties and one of dates, then runs the PIX report on them.
 */
#include "payables/windows/emissao_docs.h"

#include "ledger/windows/campos_do_razao.h"
#include "payables/pages/emissao_docs.h"
#include "payables/windows/partes_contas.h"
#include "ui/report/report_run.h"

namespace varenso {

Task<> EmissaoDOCs(Activity& activity) {
    CriteriosDeContas criteria;
    ParameterWindow window{
        activity, {.procedure = "EmissaoDOCs", .title = "Relatório para envio de PIX", .guarded = true}};
    askImoveis(window, criteria.imoveis);
    askPeriodo(window, "Data, de:", criteria.datas);
    // Each accepted round prints and comes back to the same window; the loop ends when
    // `accepted()` gives false.
    while (co_await window.accepted())
        co_await runReport(activity, payablesReport("EmissaoDOCs_1", "EmissaoDOCs.PDF"), EmissaoDOCs_1,
                           criteria);
}

} // namespace varenso
