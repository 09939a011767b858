/*
 * Declares the task that asks for criteria and prints accumulated accounts.
 */
#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> Acumulado_contas(Activity& activity);

} // namespace varenso
