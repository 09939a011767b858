#pragma once

#include "ui/session.h"

namespace varenso {

/// Works out the landlords' balances of a period.
Task<> Atualiza_saldos(Activity& activity);

} // namespace varenso
