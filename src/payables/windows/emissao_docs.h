#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Lists the payments to make by PIX.
Task<> EmissaoDOCs(Activity& activity);

} // namespace varenso
