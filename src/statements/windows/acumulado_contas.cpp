/*
 * Asks for a period and a reference, adds up the ledger by account under a progress window, and
 * prints the sums. Criteria and sums travel together in `contas`.
 */
#include "statements/windows/acumulado_contas.h"

#include "ledger/windows/campos_do_razao.h"
#include "statements/pages/acumulado_contas.h"
#include "statements/windows/owners_report.h"

namespace varenso {

Task<> Acumulado_contas(Activity& activity) {
    ContasAcumuladas contas;
    ParameterWindow window{activity, {"Acumulado_contas", "Relatório de Contas Acumuladas"}};
    askPeriodo(window, "Vencimento, de:", contas.criteria.periodo);
    askReferencia(window, contas.criteria.referencia);
    if (!co_await window.accepted())
        co_return;

    const Job sum = [&](Store& store, Progress& progress) {
        contas.somas = GeraDadosAcumulado(store, contas.criteria.periodo, progress);
    };
    // `somas` is assigned when the adding up is over, so a job that broke off leaves nothing to
    // print.
    if (ranToItsEnd(co_await runProcess(
            activity, {.text = "Gera Dados. Aguade...", .bar = BarColours::GreenOnBlack}, sum)))
        co_await runReport(activity, ownersReport("Acumulado_contas_2", "Acumulado_contas.PDF"),
                           Acumulado_contas_2, contas);
}

} // namespace varenso
