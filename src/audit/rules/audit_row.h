#pragma once

#include "core/tables/audit.h"

// What an audit row holds of a property, landlord or tenant, and how it is read back. This is a stored
// format.

namespace varenso {

/// The values of `AUD::operation`.
namespace AuditOperation {
inline constexpr const char* inserted = "IN";
inline constexpr const char* changed = "AL";
/// The state before a change, just ahead of its "AL" row, when the trail does not hold that state already.
inline constexpr const char* read = "LE";
inline constexpr const char* deleted = "EX";
} // namespace AuditOperation

/// This program writes whole records only, but a trail may also hold rows with one field's old and new value.
inline bool isAboutOneField(const AuditRow& row) {
    return row.fieldordinalpos != 0;
}

/// One of the three registers, by its label in any case; null for any other name.
const Table* AuditTableSwitch(QStringView name);

/// The key text that gathers a record's audit rows: " 000042". A tenant has its landlord's code, so the
/// tenants of one landlord share a history. Empty for a table that is not audited.
QString FormatAuditKey(const Table& table, const Row& record);

/// A row that holds the record, its memos, its table and its key text, and nothing else yet.
AuditRow auditRowOf(const Table& table, const Row& record);

/// The record that a row holds, with its memos: an `Imovel`, `Locador` or `Locatario` that is not stored.
/// Null for a row about a single field, a message or another table. Throws when the row is damaged.
AnyRow auditedRecord(const AuditRow& row);

} // namespace varenso
