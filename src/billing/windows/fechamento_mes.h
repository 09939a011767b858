#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Closes and reopens the landlords' months.
Task<> Fechamento_mes(Activity& activity);

} // namespace varenso
