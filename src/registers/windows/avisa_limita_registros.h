#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Says that a table of a single row already has it. Its form calls this instead of opening for an insert.
Task<> AvisaLimitaRegistros(Activity& activity);

} // namespace varenso
