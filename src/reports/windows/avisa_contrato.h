#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Shows the leases that end within 30 days, and nothing at all when there is none.
Task<> Avisa_contrato(Activity& activity);

} // namespace varenso
