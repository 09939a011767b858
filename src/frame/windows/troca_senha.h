#pragma once

#include "ui/session.h"

namespace varenso {

/// The operator changes their own password.
Task<> Troca_senha(Activity& activity);

} // namespace varenso
