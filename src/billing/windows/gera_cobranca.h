#pragma once

#include "ui/session.h"

namespace varenso {

/// Charges the year's rents.
Task<> Gera_cobranca(Activity& activity);

} // namespace varenso
