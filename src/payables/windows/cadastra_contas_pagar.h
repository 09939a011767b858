#pragma once

#include "ui/kit/form.h"

namespace varenso {

/// A header with its bills. The call always has a row, whose month is that of any header inserted here.
Task<FormResult> CadastraContasPagar(Activity& activity, FormCall call);

} // namespace varenso
