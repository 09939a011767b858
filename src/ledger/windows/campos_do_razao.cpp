/*
 * Adds to a parameter window the fields that the ledger's reports share, each tied by
 * `carriedOver` to a member of the session's `LastCriteria`. A value is filled in while the window
 * is built and written back on confirmation, so the criteria passed in must live as long as the
 * window.
 */
#include "ledger/windows/campos_do_razao.h"

#include "base/clock.h"
#include "registers/windows/pesquisa_locadores.h"

namespace varenso {

int& carriedOverAnoBase(ParameterWindow& window, int& ano) {
    // Zero means that no year is remembered yet: in 2026 this proposes 2025. `carriedOver` has
    // already registered the handler that stores whatever `ano` holds on confirmation.
    if (carriedOver(window, ano, &LastCriteria::anoBase) == 0)
        ano = today().year() - 1;
    return ano;
}

void askPeriodo(ParameterWindow& window, const QString& prompt, Range<Date>& periodo) {
    window.dateRange(prompt, carriedOver(window, periodo, &LastCriteria::period));
}

void askClientes(ParameterWindow& window, Range<int>& clientes) {
    window.codeRange("Cliente, de:", carriedOver(window, clientes, &LastCriteria::clientes), lookupLocador);
}

void askReferencia(ParameterWindow& window, MesDeReferencia& referencia) {
    // The month's name and the year are remembered apart, in two members.
    window.monthList("Referência(Mês/Ano):", carriedOver(window, referencia.nome, &LastCriteria::referencia));
    window.sameLine()
        .entry({}, carriedOver(window, referencia.ano, &LastCriteria::year), "@n04")
        .tip("Limite menor");
}

void askBalancete(ParameterWindow& window, const QString& periodPrompt, CriteriosDoRazao& criteria) {
    askPeriodo(window, periodPrompt, criteria.periodo);
    askClientes(window, criteria.clientes);
    askReferencia(window, criteria.referencia);
    window.entry("Mensagem:", carriedOver(window, criteria.mensagem, &LastCriteria::mensagem), "@s100")
        .width(56)
        .remembered()
        .named("?GLO:Mensagem");
}

} // namespace varenso
