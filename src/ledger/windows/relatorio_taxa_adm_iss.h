#pragma once

#include "ui/session.h"

namespace varenso {

Task<> RelatorioTaxaADM_ISS(Activity& activity);

} // namespace varenso
