#pragma once

#include "base/progress.h"
#include "payables/rules/contas_pagar.h"
#include "print/report.h"

namespace varenso {

/// A cash voucher for each bill of the properties and accounts whose cheque date is in the range.
void EmissaoVauchers_1(Store& store, const CriteriosDeContas& criteria, Report& report, Progress& progress);

} // namespace varenso
