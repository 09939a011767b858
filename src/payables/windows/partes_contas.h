#pragma once

#include "payables/rules/contas_pagar.h"
#include "ui/kit/list.h"
#include "ui/memory/last_criteria.h"

namespace varenso {

/// The group and the number of a bill's account, and the name that the chart has for it.
void colunasDaConta(List<ContaPagar>& list, const QString& grupo, const QString& numero);

/// Says why something typed will not do, in a message that cannot be overlooked, and throws `Cancelled`.
Task<> recusa(Activity& activity, QString motivo);

void askImoveis(Panel& panel, Range<int>& imoveis);
void askContas(Panel& panel, Range<CodigoConta>& contas);
/// A text that the window remembers as typed, and shares with the other windows that ask for the same thing.
Entry& askLocal(ParameterWindow& window, const QString& prompt, QString& local, const Picture& picture,
                QString LastCriteria::* shared = &LastCriteria::local);

} // namespace varenso
