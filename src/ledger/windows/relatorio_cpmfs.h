/*
 * Declares the window that asks for the CPMF report's criteria.
 */
#pragma once

#include "ui/kit/session.h"

namespace varenso {

// Ends without a report when the window is not accepted.
Task<> RelatorioCPMFs(Activity& activity);

} // namespace varenso
