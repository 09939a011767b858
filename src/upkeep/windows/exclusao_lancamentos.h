#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Clears away old ledger lines and slip totals.
Task<> ExclusaoLancamentos(Activity& activity);

} // namespace varenso
