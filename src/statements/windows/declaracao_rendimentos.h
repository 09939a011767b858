#pragma once

#include "ui/session.h"

namespace varenso {

Task<> DeclaracaoRendimentos(Activity& activity);

} // namespace varenso
