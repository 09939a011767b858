#pragma once

#include "ui/session.h"

namespace varenso {

/// Calibrates the pre-printed slip.
Task<> AjustaBloquetos(Activity& activity);

} // namespace varenso
