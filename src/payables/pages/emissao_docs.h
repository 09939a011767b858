#pragma once

#include "base/progress.h"
#include "payables/rules/contas_pagar.h"
#include "print/report.h"

namespace varenso {

/// Whom to pay by PIX, and how much, for the properties' bills whose cheque date is in the range.
void EmissaoDOCs_1(Store& store, const CriteriosDeContas& criteria, Report& report, Progress& progress);

} // namespace varenso
