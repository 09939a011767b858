#pragma once

#include "ui/session.h"

namespace varenso {

Task<> SaldoAtualAdministradora(Activity& activity);

} // namespace varenso
