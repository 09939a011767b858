/*
 * Asks for a range of due dates and runs the deletion under a progress window, once for each time
 * the window is accepted; the loop ends when it is dismissed.
 */
#include "upkeep/windows/exclusao_contas_pagar.h"

#include "ledger/windows/campos_do_razao.h"
#include "ui/kit/process.h"
#include "upkeep/rules/exclusao_contas_pagar.h"

namespace varenso {

Task<> ExclusaoContasPagar(Activity& activity) {
    Range<Date> vencimentos;
    ParameterWindow window{
        activity,
        {.procedure = "ExclusaoContasPagar", .title = "Exclusão de Conta a Pagar", .guarded = true}};
    askPeriodo(window, "Data, de:", vencimentos);
    while (co_await window.accepted())
        co_await runProcess(activity, {.text = "Excuindo Contas Pagas.", .bar = BarColours::YellowOnRed},
                            ExcluiContasPagas, vencimentos);
}

} // namespace varenso
