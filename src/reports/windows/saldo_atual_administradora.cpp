#include "reports/windows/saldo_atual_administradora.h"

#include "ledger/windows/campos_do_razao.h"
#include "reports/pages/saldo_atual_administradora.h"
#include "ui/report/report_run.h"

namespace varenso {

Task<> SaldoAtualAdministradora(Activity& activity) {
    CriteriosDoRazao criteria;
    ParameterWindow window{activity, {"SaldoAtualAdministradora", "Saldo atual da administradora"}};
    askPeriodo(window, "Movimento, de:", criteria.periodo);
    askClientes(window, criteria.clientes);
    if (!co_await window.accepted())
        co_return;

    SaldoDaAdministradora saldo;
    const Job sum = [&](Store& store, Progress& progress) {
        saldo = GeraSaldosAdministradora(store, criteria, progress);
    };
    if (ranToItsEnd(co_await runProcess(
            activity, {.text = "Gerando Saldos. Aguarde...", .bar = BarColours::GreenOnBlack}, sum)))
        co_await runReport(activity,
                           payablesReport("SaldoAtualAdministradora_2", "SaldoAtualAdministradora.PDF"),
                           SaldoAtualAdministradora_2, saldo);
}

} // namespace varenso
