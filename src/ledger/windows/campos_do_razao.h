#pragma once

#include "ledger/rules/criterios_do_razao.h"
#include "ui/kit/window.h"
#include "ui/memory/last_criteria.h"

// The fields that the windows of the ledger's reports share.

namespace varenso {

/// Gives a criterion the value that it last had in any window, and hands it on when this one is confirmed.
template <class T>
T& carriedOver(ParameterWindow& window, T& criterion, T LastCriteria::* shared) {
    T& last = window.activity().session().remembered<LastCriteria>().*shared;
    window.onConfirm([&] { last = criterion; });
    return criterion = last;
}

/// The year that a declaration covers, as such windows last used it. At first it is last year, which
/// declarations are made for.
int& carriedOverAnoBase(ParameterWindow& window, int& ano);

void askPeriodo(ParameterWindow& window, const QString& prompt, Range<Date>& periodo);
void askClientes(ParameterWindow& window, Range<int>& clientes);
void askReferencia(ParameterWindow& window, MesDeReferencia& referencia);

/// The three above, and a statement's message.
void askBalancete(ParameterWindow& window, const QString& periodPrompt, CriteriosDoRazao& criteria);

} // namespace varenso
