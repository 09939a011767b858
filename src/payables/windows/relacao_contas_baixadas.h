#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Lists the bills that were settled in a period.
Task<> RelacaoContasBaixadas(Activity& activity);

} // namespace varenso
