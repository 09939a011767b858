#pragma once

#include "ui/kit/form.h"

namespace varenso {

/// The form of a payee.
Task<FormResult> CadastraFavorecidos(Activity& activity, FormCall call);

} // namespace varenso
