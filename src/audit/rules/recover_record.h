#pragma once

#include "store/schema.h"

namespace varenso {

class Store;

enum class Recovery {
    Add,
    /// In place of the record that has the same key.
    Replace,
    /// Under the register's next code, or as the next lease of the same landlord and property.
    Renumber,
};

/// The stored record that has this one's primary key; null when there is none.
AnyRow liveRecord(Store& store, const Table& table, const Row& record);

/// Writes a record of the audit trail back into its register, whole or not at all. It runs no cascade: the
/// rows that depend on the record are neither deleted nor restored.
void RecoverAuditedRecord(Store& store, const Table& table, const Row& record, Recovery recovery);

} // namespace varenso
