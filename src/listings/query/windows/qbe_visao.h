#pragma once

#include "listings/query/rules/query_run.h"
#include "ui/kit/session.h"

namespace varenso {

/// Lists the rows of a query under its totals. An unsorted one opens on its first rows and reads on behind
/// them.
Task<> QbeVisao(Activity& activity, QueryRun run);

} // namespace varenso
