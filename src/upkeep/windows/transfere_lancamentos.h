#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Carries a month's recurring bills into another month.
Task<> TransfereLancamentos(Activity& activity);

} // namespace varenso
