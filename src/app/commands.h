#pragma once

#include "frame/frame.h"

namespace varenso {

/// The one table that binds the names in the menu and the tool bar to procedures.
CommandTable commandTable();

} // namespace varenso
