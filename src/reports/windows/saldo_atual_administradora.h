#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> SaldoAtualAdministradora(Activity& activity);

} // namespace varenso
