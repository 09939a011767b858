#pragma once

#include "base/progress.h"
#include "billing/rules/criterios.h"
#include "store/store.h"

namespace varenso {

/// The first half of a rebuild: of the totals of each slip that has a line booked in the month it deletes all
/// but one, the paid one if any is, which inherits a number when it has none. All or nothing.
void ExcluiInadimplentesProcesso(Store& store, const ImoveisNoMes& criteria, Progress& progress);

/// The second half: totals again every slip that has a line booked in the month, keeping the payment and the
/// number of its total. All or nothing.
void ReconstituiInadimplentesProcesso(Store& store, const ImoveisNoMes& criteria, Progress& progress);

} // namespace varenso
