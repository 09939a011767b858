#pragma once

#include "base/progress.h"
#include "payables/rules/contas_pagar.h"
#include "print/report.h"

namespace varenso {

/// Fills in a cheque form for each cheque to issue on the dates, at the calibrated positions.
void EmissaoCheques_1(Store& store, const CriteriosDeContas& criteria, Report& report, Progress& progress);

} // namespace varenso
