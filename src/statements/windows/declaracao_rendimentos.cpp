/*
 * Asks for clients, base year, place and date, and prints the income declarations from them if the
 * window is accepted.
 */
#include "statements/windows/declaracao_rendimentos.h"

#include "base/clock.h"
#include "ledger/windows/campos_do_razao.h"
#include "statements/pages/declaracao_rendimentos.h"
#include "statements/windows/owners_report.h"

namespace varenso {

Task<> DeclaracaoRendimentos(Activity& activity) {
    // Declared before the window, whose fields are tied to it: locals are destroyed in reverse
    // order, so the criteria outlive the window.
    CriteriosDaDeclaracao criteria;
    ParameterWindow window{activity, {"DeclaracaoRendimentos", "Declaração de Rendimentos"}};
    askClientes(window, criteria.clientes);
    window.entry("Ano Base:", carriedOverAnoBase(window, criteria.anoBase), "@n04");
    window.entry("Local:", carriedOver(window, criteria.local, &LastCriteria::local), "@s20")
        .remembered()
        .named("?GLO:Local");
    // Dated the day it is printed, whatever another window last dated.
    criteria.data = today();
    window.entry("Data:", criteria.data);
    if (co_await window.accepted())
        co_await runReport(activity, ownersReport("DeclaracaoRendimentos_1", "DeclaracaoRendimentos.PDF"),
                           DeclaracaoRendimentos_1, criteria);
}

} // namespace varenso
