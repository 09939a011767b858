#pragma once

#include "ui/session.h"

namespace varenso {

Task<> Acumulado_contas(Activity& activity);

} // namespace varenso
