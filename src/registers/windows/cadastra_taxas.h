#pragma once

#include "ui/kit/form.h"

namespace varenso {

/// The form of the administration fee's bands.
Task<FormResult> CadastraTaxas(Activity& activity, FormCall call);

} // namespace varenso
