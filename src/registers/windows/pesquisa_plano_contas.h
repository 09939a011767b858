#pragma once

#include "core/tables/financial.h"
#include "ui/kit/panel.h"

namespace varenso {

/// The browse of the chart of accounts; with `selectFrom`, its lookup.
Task<std::optional<Conta>> PesquisaPlanoContas(Activity& activity, std::optional<Conta> selectFrom = {});

/// As lists show it: "2.015".
QString accountCode(int grupo, int numero);

/// Opens the lookup on an account and sets both parts to the one chosen, or throws `Cancelled`.
Task<> chooseAccount(Activity& activity, int& grupo, int& numero);

/// An account's group and number, with "..." and its description. Unless the number is 0, an account that is
/// not in the chart opens the lookup.
EntryPair accountEntry(Panel& panel, const QString& prompt, int& grupo, int& numero);

} // namespace varenso
