#pragma once

#include "ledger/rules/criterios_do_razao.h"

namespace varenso {

class Progress;
class Report;
class Store;

/// The CPMF lines posted in the period, paid or not.
void RelatorioCPMFs_1(Store& store, const CriteriosDoRazao& criteria, Report& report, Progress& progress);

} // namespace varenso
