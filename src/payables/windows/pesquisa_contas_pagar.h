#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// The properties, the header of one of them in a month, and that header's bills.
Task<> PesquisaContasPagar(Activity& activity);

} // namespace varenso
