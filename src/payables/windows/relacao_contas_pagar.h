#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Lists the bills that fall due in a period.
Task<> RelacaoContasPagar(Activity& activity);

} // namespace varenso
