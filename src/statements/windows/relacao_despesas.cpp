/*
 * Asks for an issue period, clients and a reference, and prints the list of expenses if the window
 * is accepted.
 */
#include "statements/windows/relacao_despesas.h"

#include "ledger/windows/campos_do_razao.h"
#include "statements/pages/relacao_despesas.h"
#include "statements/windows/owners_report.h"

namespace varenso {

Task<> RelacaoDespesas(Activity& activity) {
    CriteriosDoRazao criteria;
    ParameterWindow window{activity, {"RelacaoDespesas", "Relação de Despesas"}};
    askPeriodo(window, "Emissão, de:", criteria.periodo);
    askClientes(window, criteria.clientes);
    askReferencia(window, criteria.referencia);
    // These start blank, whatever other windows left.
    criteria.clientes = {};
    // Has to stay after the `ask` calls, which may fill in remembered values, and before
    // `accepted`, where the user types.
    criteria.referencia.ano = 0;
    if (co_await window.accepted())
        co_await runReport(activity, ownersReport("RelacaoDespesas_1", "RelacaoDespesas.PDF"),
                           RelacaoDespesas_1, criteria);
}

} // namespace varenso
