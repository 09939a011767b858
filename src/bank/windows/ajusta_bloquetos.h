#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Calibrates the pre-printed slip.
Task<> AjustaBloquetos(Activity& activity);

} // namespace varenso
