/*
 * Asks for a range of properties and one of dates, then lists the cheques issued within them.
 */
#include "payables/windows/relacao_cheques_emitidos.h"

#include "ledger/windows/campos_do_razao.h"
#include "payables/pages/relacao_cheques_emitidos.h"
#include "payables/windows/partes_contas.h"
#include "ui/report/report_run.h"

namespace varenso {

Task<> RelacaoChequesEmitidos(Activity& activity) {
    // It is declared before the window so that it outlives the entries, which are bound to its
    // fields.
    CriteriosDeContas criteria;
    ParameterWindow window{
        activity, {.procedure = "RelacaoChequesEmitidos", .title = "Cheques Emitidos", .guarded = true}};
    askImoveis(window, criteria.imoveis);
    askPeriodo(window, "Data, de:", criteria.datas);
    while (co_await window.accepted())
        co_await runReport(activity, payablesReport("RelacaoChequesEmitidos_1", "RelacaoChequesEmitidos.PDF"),
                           RelacaoChequesEmitidos_1, criteria);
}

} // namespace varenso
