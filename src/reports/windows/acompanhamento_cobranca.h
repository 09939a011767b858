#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// The collection follow-up: asks for the charges and for the grid's settings, and prints the grid.
Task<> AcompanhamentoCobranca_2(Activity& activity);

} // namespace varenso
