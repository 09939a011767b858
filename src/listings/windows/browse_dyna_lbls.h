#pragma once

#include "core/tables/support.h"
#include "ui/kit/session.h"

namespace varenso {

/// Lets the user pick a label layout, and keep the layouts on the way. Nothing when none is picked.
Task<std::optional<LabelLayout>> BrowseDynaLbls(Activity& activity);

} // namespace varenso
