#pragma once

#include "ui/kit/session.h"

namespace varenso {

// Both ask for a property and a date, open a browse on them, and then ask again.

/// For the owner's expenses and other postings.
Task<> SelecionaBalancete(Activity& activity);
/// For receipts of months before the books began.
Task<> LimitaRecibos_1(Activity& activity);

} // namespace varenso
