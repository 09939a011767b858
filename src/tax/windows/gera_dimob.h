#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Asks for the base year, gathers its declaration, and writes it in the folder that the user names.
Task<> GeraDIMOB(Activity& activity);

} // namespace varenso
