#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> ContratosVencer(Activity& activity);

} // namespace varenso
