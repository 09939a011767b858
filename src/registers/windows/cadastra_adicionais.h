#pragma once

#include "ui/kit/form.h"

namespace varenso {

/// The form of an additional owner. A new one starts from a row that holds its landlord's code.
Task<FormResult> CadastraAdicionais(Activity& activity, FormCall call);

} // namespace varenso
