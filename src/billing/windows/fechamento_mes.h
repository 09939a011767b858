#pragma once

#include "ui/session.h"

namespace varenso {

/// Closes and reopens the landlords' months.
Task<> Fechamento_mes(Activity& activity);

} // namespace varenso
