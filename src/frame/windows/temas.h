#pragma once

#include "frame/frame.h"

namespace varenso {

/// Chooses the window theme, and switches it off and on. Each choice holds at once.
Task<> Temas(Activity& activity, Frame& frame);

} // namespace varenso
