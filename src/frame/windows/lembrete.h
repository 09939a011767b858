#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Recalls the three ways to get help, unless it has been switched off.
Task<> Lembrete(Activity& activity);

} // namespace varenso
