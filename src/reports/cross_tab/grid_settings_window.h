#pragma once

#include "reports/cross_tab/grid_settings.h"
#include "ui/kit/session.h"

namespace varenso {

/// Opens with the settings last confirmed for the report of this name. Nothing when it is cancelled.
Task<std::optional<GridSettings>> askGridSettings(Activity& activity, QString report);

} // namespace varenso
