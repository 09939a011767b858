#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Clears away the settled bills of a period.
Task<> ExclusaoContasPagar(Activity& activity);

} // namespace varenso
