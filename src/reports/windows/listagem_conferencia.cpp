#include "reports/windows/listagem_conferencia.h"

#include "ledger/windows/campos_do_razao.h"
#include "reports/pages/listagem_conferencia.h"
#include "ui/report/report_run.h"

namespace varenso {

Task<> ListagemConferencia(Activity& activity) {
    CriteriosDoRazao criteria;
    ParameterWindow window{activity, {"ListagemConferencia", "Listagem de Conferência"}};
    askPeriodo(window, "Movimento, de:", criteria.periodo);
    askClientes(window, criteria.clientes);
    if (co_await window.accepted())
        co_await runReport(activity, payablesReport("ListagemConferencia_1", "ListagemConferencia.PDF"),
                           ListagemConferencia_1, criteria);
}

} // namespace varenso
