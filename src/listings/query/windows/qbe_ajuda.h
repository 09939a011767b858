#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Explains the modes and the criteria of a query.
Task<> QbeAjuda(Activity& activity);

} // namespace varenso
