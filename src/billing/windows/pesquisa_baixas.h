#pragma once

#include "ui/session.h"

namespace varenso {

/// Settles slips by hand.
Task<> PesquisaBaixas(Activity& activity);

} // namespace varenso
