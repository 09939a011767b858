#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Charges the year's rents.
Task<> Gera_cobranca(Activity& activity);

} // namespace varenso
