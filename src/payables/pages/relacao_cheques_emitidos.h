#pragma once

#include "base/progress.h"
#include "payables/rules/contas_pagar.h"
#include "print/report.h"

namespace varenso {

/// The copy of the cheques issued on the dates for the properties, each with the bills that it paid.
void RelacaoChequesEmitidos_1(Store& store, const CriteriosDeContas& criteria, Report& report,
                              Progress& progress);

} // namespace varenso
