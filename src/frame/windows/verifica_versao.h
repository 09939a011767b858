#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Tells whether the published version is the running one. When that cannot be learnt it says nothing.
Task<> VerificaVersao(Activity& activity);

} // namespace varenso
