#pragma once

#include "base/progress.h"
#include "payables/rules/contas_pagar.h"
#include "print/report.h"

namespace varenso {

/// The bills by due date, settled or not. The range of accounts counts unless its last is blank.
void RelacaoContasPagar_1(Store& store, const CriteriosDeContas& criteria, Report& report,
                          Progress& progress);

/// The bills by the date of their settlement.
void RelacaoContasBaixadas_1(Store& store, const CriteriosDeContas& criteria, Report& report,
                             Progress& progress);

} // namespace varenso
