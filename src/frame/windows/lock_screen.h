#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Hides every window and blocks the program until the operator's password is given.
Task<> LockScreen(Activity& activity);

} // namespace varenso
