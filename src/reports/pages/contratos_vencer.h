#pragma once

#include "reports/rules/imoveis_no_periodo.h"

namespace varenso {

class Progress;
class Report;
class Store;

/// The tenants, present and former, of the leases last amended after the period's first day and up to its
/// last, by landlord.
void ContratosVencer_1(Store& store, const ImoveisNoPeriodo& criteria, Report& report, Progress& progress);

} // namespace varenso
