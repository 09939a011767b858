#include "audit/rules/audit_triggers.h"

#include "audit/rules/audit_row.h"
#include "base/clock.h"
#include "base/code_page.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "store/store.h"

namespace varenso {
namespace {

constexpr int mostRetries = 20;

/// A computer's name may hold characters that no table takes.
QString storable(const QString& text) {
    return cp1252::decode(cp1252::encode(text));
}

/// The transaction keeps other workstations out, so numbers are consecutive and never collide.
void WriteAuditRow(Store& store, const Table& table, const Row& record, const char* operation) {
    AuditRow row = auditRowOf(table, record);
    row.internalnumber = store.select(AUD::byintnumber).last().value_or(AuditRow{}).internalnumber + 1;
    row.operation = operation;
    row.date = today();
    row.time = timeOfDay();
    row.user = store.author().operatorNumber;
    row.station = storable(store.author().computer);
    row.procedurename = storable(store.author().procedure);
    store.insert(row);
}

bool holdsSameRecord(const AuditRow& row, const Table& table, const Row& record) {
    try {
        const AnyRow held = auditedRecord(row);
        return held && std::ranges::all_of(table.primaryKey()->fields(),
                                           [&](const Field* field) { return field->isEqual(*held, record); });
    } catch (const Error&) {
        // A damaged row tells nothing of the earlier state, and must not stop the trail.
        return false;
    }
}

/// Whether the row that will stand before the change in the record's history is of that very record. It is
/// not when the history is empty or purged, the record's code changes, or the row is another tenant's.
bool historyHoldsEarlierState(Store& store, const Change& change) {
    const Table& table = change.table;
    const auto latest =
        store.select(AUD::bysearchkey, FormatAuditKey(table, *change.after), table.label()).last();
    return latest && holdsSameRecord(*latest, table, *change.before);
}

void writeRows(Store& store, const Change& change) {
    Transaction transaction{store};
    if (!change.before) {
        WriteAuditRow(store, change.table, *change.after, AuditOperation::inserted);
    } else if (!change.after) {
        WriteAuditRow(store, change.table, *change.before, AuditOperation::deleted);
    } else {
        if (!historyHoldsEarlierState(store, change))
            WriteAuditRow(store, change.table, *change.before, AuditOperation::read);
        WriteAuditRow(store, change.table, *change.after, AuditOperation::changed);
    }
    transaction.commit();
}

/// The last brackets are for a driver's own code, which the store folds into the error.
QString stopText(const Error& error) {
    return QString{"#1 SaveAuditFile SaveFileRecord ADD: (%1) %2 ()"}
        .arg(static_cast<int>(error.fault()))
        .arg(error.text());
}

void SaveAuditFile(Store& store, const Change& change, const AuditGaveUp& gaveUp) {
    for (int retries = 0;; ++retries) {
        try {
            return writeRows(store, change);
        } catch (const Error& error) {
            if (retries == mostRetries)
                return gaveUp(stopText(error));
        }
    }
}

} // namespace

void auditRegisters(Database& database, AuditGaveUp gaveUp) {
    const Observer trigger = [gaveUp = std::move(gaveUp)](Store& store, const Change& change) {
        if (change.after || &change.table == &LOCT::table)
            SaveAuditFile(store, change, gaveUp);
    };
    database.observe(IMO::table, trigger);
    database.observe(LOCD::table, trigger);
    database.observe(LOCT::table, trigger);
}

} // namespace varenso
