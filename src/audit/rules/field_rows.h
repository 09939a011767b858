#pragma once

#include "core/tables/audit.h"

#include <optional>

// Audit rows about a single field, which hold its bytes before and after a change.

namespace varenso {

class Store;

/// The row's old or new bytes as its own type name says to read them. Bytes that make no sense for the type
/// are shown in hexadecimal.
QString fieldValueText(const AuditRow& row, const QByteArray& bytes);

struct StoredValue {
    const Field* field;
    Value value;
};

/// The register's field that the row names, and what those bytes mean there. Nothing when there is no such
/// table, field or element, or the bytes do not fit the field.
std::optional<StoredValue> storedValue(const AuditRow& row, const QByteArray& bytes);

/// A blank record of the row's register with the primary key that the row holds; null when the row's table
/// is not a register or its bytes do not make that key.
AnyRow recordKeyIn(const AuditRow& row);

/// Writes the old value into the live record. Throws a refusal that says why it could not.
void RecoverAuditedField(Store& store, const AuditRow& row);

} // namespace varenso
