#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Calculates and posts the fees of a period.
Task<> CalculoTaxaADM_ISS(Activity& activity);

} // namespace varenso
