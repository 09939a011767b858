#pragma once

#include "listings/query/rules/query_run.h"
#include "ui/kit/session.h"

namespace varenso {

/// Asks, shows the report of a query, asks again, and deletes the rows of that report.
Task<> QbeExcluiRegistros(Activity& activity, QueryRun run);

} // namespace varenso
