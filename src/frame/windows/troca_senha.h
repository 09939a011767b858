#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// The operator changes their own password.
Task<> Troca_senha(Activity& activity);

} // namespace varenso
