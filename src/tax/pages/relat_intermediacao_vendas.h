#pragma once

#include "base/progress.h"
#include "print/report.h"
#include "store/store.h"

namespace varenso {

/// Three lines for each sale of the year, and the totals of values and commissions.
void Relat_intermediacao_vendas_1(Store& store, int ano, Report& report, Progress& progress);

} // namespace varenso
