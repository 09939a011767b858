#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Who is working on this data folder, and where.
Task<> CurrentlyLoggedIn(Activity& activity);

} // namespace varenso
