#pragma once

#include "ui/kit/form.h"

namespace varenso {

/// The form of a bank account.
Task<FormResult> CadastraBancos(Activity& activity, FormCall call);

} // namespace varenso
