/*
 * Declares the task that asks for criteria and prints client balances.
 */
#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> SaldosPorCliente(Activity& activity);

} // namespace varenso
