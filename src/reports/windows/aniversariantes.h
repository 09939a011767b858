#pragma once

#include "ui/session.h"

namespace varenso {

Task<> Aniversariantes(Activity& activity);

} // namespace varenso
