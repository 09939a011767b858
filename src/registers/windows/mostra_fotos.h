#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// One photo in a window of its own.
Task<> MostraFotos(Activity& activity, QString arquivo);

} // namespace varenso
