#pragma once

#include "base/progress.h"
#include "billing/rules/criterios.h"
#include "store/store.h"

namespace varenso {

/// Charges each rented property's rent from the month to the end of its year, or of the contract.
///
/// Dates already charged are left alone, so a run that was stopped can be repeated. It writes no slip totals.
void GeraCobrancaProcesso(Store& store, const ImoveisNoMes& criteria, Progress& progress);

} // namespace varenso
