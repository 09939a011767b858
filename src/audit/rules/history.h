#pragma once

#include "audit/rules/audit_row.h"
#include "store/store.h"

namespace varenso {

/// What gathers the audit rows of one property or landlord, or of all the tenants of a landlord.
struct AuditKey {
    template <std::derived_from<Row> R>
    AuditKey(const R& record) : AuditKey{R::table(), record} {}
    AuditKey(const Table& table, const Row& record)
        : table{&table}, text{FormatAuditKey(table, record)}, record{table.copyOf(record)} {}

    const Table* table;
    QString text;
    /// The record that the key was made of, which other records may share the key with.
    AnyRow record;
};

/// Oldest first.
Query<AuditRow> historyOf(Store& store, const AuditKey& key);

/// The "LE" row that belongs to a change, in the same trail.
std::optional<AuditRow> readRowOf(Store& store, const AuditRow& row);

/// The record as it stood before a change. For any other row, and when its trail does not tell, it is the
/// row's own record. Throws when a row that it needs is damaged.
AnyRow recordBefore(Store& store, const AuditRow& row);

/// What a field held after the row's operation; nothing when the row does not tell. Throws when it is
/// damaged.
std::optional<Value> valueIn(const AuditRow& row, const Field& field);

/// Whether the row is about the very record of the key, and not about another tenant of the same landlord.
/// A tenant's situation changes in the course of a lease, so a lease is told by its property and number.
bool isAboutRecord(const AuditRow& row, const AuditKey& key);

/// Whether the row holds the answer that an operator gave to a message, and that in words.
bool isAboutMessage(const AuditRow& row);
QString answeredMessage(Store& store, const AuditRow& row);

} // namespace varenso
