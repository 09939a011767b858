/*
 * Declares the window that asks for the fee report's month.
 */
#pragma once

#include "ui/kit/session.h"

namespace varenso {

// Ends without a report when the window is not accepted.
Task<> RelatorioTaxaADM_ISS(Activity& activity);

} // namespace varenso
