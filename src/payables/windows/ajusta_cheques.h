#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Calibrates where the fields of a cheque are printed.
Task<> AjustaCheques(Activity& activity);

} // namespace varenso
