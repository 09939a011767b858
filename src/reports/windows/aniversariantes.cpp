#include "reports/windows/aniversariantes.h"

#include "billing/rules/criterios.h"
#include "ledger/windows/campos_do_razao.h"
#include "reports/pages/aniversariantes.h"
#include "ui/report/report_run.h"

namespace varenso {

Task<> Aniversariantes(Activity& activity) {
    Range<Date> periodo;
    ParameterWindow window{activity, {"Aniversariantes", "Listagem de Aniversariantes"}};
    // Confirming accepts the first date again, so the list always covers one month.
    window.dateRange("Período de:", carriedOver(window, periodo, &LastCriteria::aniversarios))
        .first.onAccept([&] { periodo = restOfMonth(periodo.first); });
    if (co_await window.accepted())
        co_await runReport(activity, {"Aniversariantes_1", "Aniversariantes.PDF"}, Aniversariantes_1,
                           periodo);
}

} // namespace varenso
