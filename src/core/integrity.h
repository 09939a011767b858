#pragma once

#include "store/store.h"

#include <map>

// Deletes and updates that keep the links between tables. They take a stored row of any table, are all or
// nothing, and nest inside a caller's transaction. Every failure throws an `Error` with its numbered warning.

namespace varenso {

/// Deletes the row, as it is stored now, and the rows that depend on it.
void DeleteWithIntegrity(Store& store, const Row& row);

/// Writes the row and carries a changed code into the rows that refer to it.
///
/// After a failure the row is as it was given, ready for another try, except that a code which may not change
/// (warning 12) is put back. `Fault::ChangedElsewhere` means that another workstation changed it first.
void UpdateWithIntegrity(Store& store, Row& row);

/// How many rows of each other table a delete of the row would take with it. It changes nothing, and
/// throws as the delete would, when that refuses.
using DeletedRows = std::map<const Table*, std::int64_t>;
DeletedRows whatDeleteTakes(Store& store, const Row& row);

} // namespace varenso
