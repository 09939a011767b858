#pragma once

#include "frame/frame.h"

namespace varenso {

/// The menu as a tree. A double click starts what the menu item starts, with the same rights.
Task<> Acesso_rapido(Activity& activity, Frame& frame);

} // namespace varenso
