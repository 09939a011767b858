#pragma once

#include "ui/session.h"

namespace varenso {

Task<> SaldosPorCliente(Activity& activity);

} // namespace varenso
