#pragma once

#include "ledger/rules/criterios_do_razao.h"

namespace varenso {

class Progress;
class Report;
class Store;

/// The administration's expenses that were posted in the period, paid or not.
void RelacaoDespesas_1(Store& store, const CriteriosDoRazao& criteria, Report& report, Progress& progress);

} // namespace varenso
