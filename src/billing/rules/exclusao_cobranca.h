#pragma once

#include "base/progress.h"
#include "billing/rules/criterios.h"
#include "store/store.h"

namespace varenso {

/// Deletes the unpaid charges due from the month on, and corrects their slip totals. The owners' own postings
/// stay. A run that is stopped leaves each slip either untouched or done.
void ExcluiCobrancaProcesso(Store& store, const ImoveisNoMes& criteria, Progress& progress);

} // namespace varenso
