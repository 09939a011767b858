#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> Aniversariantes(Activity& activity);

} // namespace varenso
