#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Chooses a picture of the user's own for the frame, from the next start on.
Task<> MeuPapelParede(Activity& activity);

} // namespace varenso
