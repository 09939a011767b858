#pragma once

#include "listings/query/rules/query_run.h"
#include "ui/kit/session.h"

namespace varenso {

/// Previews the report of a query. Gives the rows that it holds; nothing when it was cancelled or failed.
Task<std::optional<std::vector<AnyRow>>> QbeRelatorio(Activity& activity, QueryRun run);

} // namespace varenso
