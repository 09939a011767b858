#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Slips on the bank's pre-printed forms.
Task<> Bloquetes(Activity& activity);

/// Slips on plain paper: with a bar code, also with addresses on the back, and for the agency's own counter.
Task<> BloquetesPlano(Activity& activity);
Task<> BloquetesPlanoFV(Activity& activity);
Task<> BloquetesPlanoLocal(Activity& activity);

} // namespace varenso
