#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Totals a month's slips again from the ledger.
Task<> Reconstitui_inadimplentes(Activity& activity);

} // namespace varenso
