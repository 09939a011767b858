#pragma once

#include "listings/query/rules/qbe_setup.h"
#include "listings/query/rules/query_run.h"
#include "print/report.h"

namespace varenso {

/// Prints the rows under as many of the shown columns as the paper has room for. No rows make no pages.
void printQuery(Report& report, const QbeGrid& grid, const QbeSetup& setup, const std::vector<AnyRow>& rows,
                Progress& progress);

} // namespace varenso
