#pragma once

#include "frame/frame.h"

namespace varenso {

/// The welcome window, which opens after the login and behind "Acesso Rápido".
Task<> MenuPrincipal(Activity& activity, Frame& frame);

} // namespace varenso
