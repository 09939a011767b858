#pragma once

#include "ui/form.h"

namespace varenso {

/// The form of a payee.
Task<FormResult> CadastraFavorecidos(Activity& activity, FormCall call);

} // namespace varenso
