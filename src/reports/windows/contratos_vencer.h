#pragma once

#include "ui/session.h"

namespace varenso {

Task<> ContratosVencer(Activity& activity);

} // namespace varenso
