#pragma once

#include "ui/kit/form.h"

namespace varenso {

/// A property and the lease on it.
Task<FormResult> CadastraImoveis(Activity& activity, FormCall call);

} // namespace varenso
