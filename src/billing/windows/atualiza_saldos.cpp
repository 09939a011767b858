/*
 * Asks for a range of clients and a period, starting from those last used in the session, and runs
 * the balance calculation on them. The criteria are checked against the store when the window is
 * confirmed.
 */
#include "billing/windows/atualiza_saldos.h"

#include "billing/rules/atualiza_saldos.h"
#include "billing/windows/partes.h"
#include "registers/windows/pesquisa_locadores.h"
#include "ui/kit/process.h"
#include "ui/memory/last_criteria.h"

namespace varenso {

Task<> Atualiza_saldos(Activity& activity) {
    auto& last = activity.session().remembered<LastCriteria>();
    AtualizacaoDeSaldos criteria{last.clientes, last.period};
    ParameterWindow window{activity, {"Atualiza_saldos", "Atualização dos Saldos dos Clientes"}};
    window.codeRange("Cliente, de:", criteria.locadores, lookupLocador);
    entradasPeriodo(window, criteria.periodo,
                    [&] { criteria.periodo = restOfMonth(criteria.periodo.first); });
    checkOnConfirm(window, Icon::Stop, [&] { criteria.check(activity.store()); });
    if (!co_await window.accepted())
        co_return;

    // Reached only once the window is accepted, so a cancelled one leaves the remembered values
    // alone.
    last.clientes = criteria.locadores;
    last.period = criteria.periodo;
    co_await runProcess(activity, {.text = "Atualiza Saldos. Aguarde...", .bar = BarColours::GreenOnBlack},
                        AtualizaSaldosProcesso, criteria);
}

} // namespace varenso
