/*
 * Declares the task that asks for criteria and prints expenses.
 */
#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> RelacaoDespesas(Activity& activity);

} // namespace varenso
