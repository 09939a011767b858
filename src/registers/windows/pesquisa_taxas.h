#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// The browse of the administration fee's bands, which are a single record.
Task<> PesquisaTaxas(Activity& activity);

} // namespace varenso
