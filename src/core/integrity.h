#pragma once

#include "store/store.h"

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

/// Whether deleting this property, tenant or landlord would also delete ledger lines. It only reads.
bool deleteTakesLedgerLines(Store& store, const Row& row);

} // namespace varenso
