#pragma once

#include "ui/session.h"

namespace varenso {

Task<> RelatorioCPMFs(Activity& activity);

} // namespace varenso
