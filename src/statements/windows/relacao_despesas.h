#pragma once

#include "ui/session.h"

namespace varenso {

Task<> RelacaoDespesas(Activity& activity);

} // namespace varenso
