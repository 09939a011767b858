#pragma once

#include "ui/kit/form.h"

namespace varenso {

/// The form of a tenant.
Task<FormResult> CadastraLocatarios(Activity& activity, FormCall call);

} // namespace varenso
