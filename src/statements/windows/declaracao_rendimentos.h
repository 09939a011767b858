/*
 * Declares the task that asks for criteria and prints income declarations.
 */
#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> DeclaracaoRendimentos(Activity& activity);

} // namespace varenso
