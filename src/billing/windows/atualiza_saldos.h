#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Works out the landlords' balances of a period.
Task<> Atualiza_saldos(Activity& activity);

} // namespace varenso
