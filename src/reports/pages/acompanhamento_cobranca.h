#pragma once

#include "base/date.h"
#include "reports/cross_tab/grid_settings.h"

namespace varenso {

class Progress;
class Report;
class Store;

/// The charges of a period, by property and account, and how to print them.
struct GradeDeCobranca {
    Range<Date> periodo;
    GridSettings settings;
    CrossTab valores;
};

void printGradeDeCobranca(Store& store, const GradeDeCobranca& grade, Report& report, Progress& progress);

} // namespace varenso
