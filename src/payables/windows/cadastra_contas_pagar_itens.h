#pragma once

#include "ui/kit/form.h"

namespace varenso {

/// One bill. A new one starts from a row with its header's property and month.
Task<FormResult> CadastraContasPagarItens(Activity& activity, FormCall call);

} // namespace varenso
