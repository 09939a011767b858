#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Settles slips by hand.
Task<> PesquisaBaixas(Activity& activity);

} // namespace varenso
