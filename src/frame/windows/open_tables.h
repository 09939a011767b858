#pragma once

#include "ui/kit/session.h"

namespace varenso {

// Both check every table, converting it or rebuilding its keys if need be. When that cannot be done they show
// why, and the program ends.

Task<Database> openDataTables(Activity& activity, QString folder);
Task<Database> openProgramTables(Activity& activity);

} // namespace varenso
