#pragma once

#include "base/progress.h"
#include "print/report.h"
#include "store/store.h"

namespace varenso {

/// The whole chart of accounts, under the names of its groups.
void printPlanoDeContas(Store& store, Report& report, Progress& progress);

} // namespace varenso
