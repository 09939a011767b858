#pragma once

#include "frame/frame.h"

namespace varenso {

/// Writes the page about the program, "sobreosistema.html", and shows it.
Task<> SobreOSistema(Activity& activity, Frame& frame);

} // namespace varenso
