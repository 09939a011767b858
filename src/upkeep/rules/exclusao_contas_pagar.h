#pragma once

#include "base/progress.h"
#include "store/store.h"

namespace varenso {

/// Deletes the settled bills that fell due between the dates, oldest first. Their headers stay.
void ExcluiContasPagas(Store& store, Range<Date> vencimentos, Progress& progress);

} // namespace varenso
