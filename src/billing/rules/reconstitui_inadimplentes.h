#pragma once

#include "base/progress.h"
#include "billing/rules/criterios.h"
#include "store/store.h"

namespace varenso {

/// Totals again every slip that has a line booked in the month, leaving one total for each, with the payment
/// and the number it had. All or nothing.
void ReconstituiInadimplentesProcesso(Store& store, const ImoveisNoMes& criteria, Progress& progress);

} // namespace varenso
