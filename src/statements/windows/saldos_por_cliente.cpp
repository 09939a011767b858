/*
 * Prints the balances by client, asking for its criteria with the same `askBalancete` fields as
 * the statement windows, here by due date. Without acceptance nothing is run.
 */
#include "statements/windows/saldos_por_cliente.h"

#include "ledger/windows/campos_do_razao.h"
#include "statements/pages/balancete.h"
#include "statements/windows/owners_report.h"

namespace varenso {

Task<> SaldosPorCliente(Activity& activity) {
    CriteriosDoRazao criteria;
    ParameterWindow window{activity, {"SaldosPorCliente", "Saldos por Cliente"}};
    askBalancete(window, "Vencimento, de:", criteria);
    if (co_await window.accepted())
        co_await runReport(activity, ownersReport("SaldosPorCliente_1", "SaldosPorCliente.PDF"),
                           SaldosPorCliente_1, criteria);
}

} // namespace varenso
