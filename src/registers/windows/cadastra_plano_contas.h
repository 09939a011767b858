#pragma once

#include "ui/kit/form.h"

namespace varenso {

/// The form of an account of the chart.
Task<FormResult> CadastraPlanoContas(Activity& activity, FormCall call);

} // namespace varenso
