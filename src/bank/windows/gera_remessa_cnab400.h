#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Writes the file that registers slips with the bank. It stays open for another run.
Task<> GeraRemessaCNAB400(Activity& activity);

} // namespace varenso
