#pragma once

#include "base/progress.h"
#include "core/tables/audit.h"

namespace varenso {

class Store;

/// Moves the rows dated up to `cut` to the history, in order. A row is always in exactly one of the two
/// tables, and an "LE" row in the same one as its "AL". No date moves nothing.
void CleanAudit(Store& store, Date cut, Progress& progress);

/// Works out each row's search key again from the record that it holds. Damaged rows are left as they are,
/// and the first of them is thrown once the rest is done.
void reprocessSearchKeys(Store& store, const TableOf<AuditRow>& trail, Progress& progress);

} // namespace varenso
