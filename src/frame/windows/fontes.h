#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Chooses the font of the windows opened from now on, and switches that choice off and on.
Task<> Fontes(Activity& activity);

} // namespace varenso
