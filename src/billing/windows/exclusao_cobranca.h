#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Deletes unpaid charges from a month on.
Task<> Exclusao_cobranca(Activity& activity);

} // namespace varenso
