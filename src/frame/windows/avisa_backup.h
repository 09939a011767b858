#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Urges a backup as the program closes. True when the user wants one now.
Task<bool> Avisa_backup(Activity& activity);

} // namespace varenso
