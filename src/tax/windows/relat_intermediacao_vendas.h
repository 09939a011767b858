#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Lists the sales of a calendar year.
Task<> Relat_intermediacao_vendas(Activity& activity);

} // namespace varenso
