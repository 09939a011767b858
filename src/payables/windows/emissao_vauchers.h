#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Prints the vouchers of the cash book's payments.
Task<> EmissaoVauchers(Activity& activity);

} // namespace varenso
