#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Prints the cheques of a period, and then offers to mark them as issued.
Task<> EmissaoCheques(Activity& activity);

} // namespace varenso
