#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Shows the owners whom the last mailing of statements did not reach.
Task<> MostraEmailNegado(Activity& activity);

} // namespace varenso
