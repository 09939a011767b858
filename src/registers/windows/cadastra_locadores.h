#pragma once

#include "ui/kit/form.h"

namespace varenso {

/// The form of a landlord.
Task<FormResult> CadastraLocadores(Activity& activity, FormCall call);

} // namespace varenso
