/*
 * Asks for a calendar year and, once the window is accepted, runs the report of that year's sales.
 */
#include "tax/windows/relat_intermediacao_vendas.h"

#include "tax/pages/relat_intermediacao_vendas.h"
#include "tax/windows/campo_do_ano.h"
#include "ui/report/report_run.h"

namespace varenso {

Task<> Relat_intermediacao_vendas(Activity& activity) {
    Range<int> numeros;
    ParameterWindow window{activity, {"Relat_intermediacao_vendas", "Listagem de Intermediação de Vendas"}};
    askAno(window, "Ano-calendário:", "Ano das vendas a listar", numeros);
    // If the window is not accepted the coroutine simply ends, and no report is run.
    if (co_await window.accepted())
        co_await runReport(activity, {"Relat_intermediacao_vendas_1", "Relat_intermediacao_vendas.PDF"},
                           Relat_intermediacao_vendas_1, numeros.first);
}

} // namespace varenso
