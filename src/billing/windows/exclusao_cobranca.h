#pragma once

#include "ui/session.h"

namespace varenso {

/// Deletes unpaid charges from a month on.
Task<> Exclusao_cobranca(Activity& activity);

} // namespace varenso
