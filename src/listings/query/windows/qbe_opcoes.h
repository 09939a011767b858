#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Edits the `QbeSetup` of the session, which every open editor uses. Only "OK" writes it to its file.
Task<> QbeOpcoes(Activity& activity);

} // namespace varenso
