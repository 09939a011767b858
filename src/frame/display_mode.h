#pragma once

#include "services/desktop.h"
#include "ui/kit/session.h"

namespace varenso {

/// Offers to switch a display of 640 x 480, on which the windows do not fit, to 800 x 600.
Task<> MudaResolucaoVideo(Activity& activity, QSize display = displaySize());

/// Gives the display back the size that it had, if it was switched.
void restoreDisplayMode(Session& session);

} // namespace varenso
