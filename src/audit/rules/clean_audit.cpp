/*
 * Moves old audit rows to the history table and recomputes the search keys of a trail. Both jobs
 * walk the rows by number in batches and report to a `Progress`. An "LE" row is moved together
 * with the change that follows it, which keeps the pair adjacent in the history.
 */
#include "audit/rules/clean_audit.h"

#include "audit/rules/history.h"
#include "store/batches.h"

namespace varenso {
namespace {

// Tells whether an "LE" row belongs to the row numbered next, in which case that row decides when
// both move.
bool goesWithNextRow(Store& store, const AuditRow& row) {
    if (row.operation != AuditOperation::read)
        return false;
    const auto next = store.select(AUD::byintnumber).after(row).first();
    return next && readRowOf(store, *next);
}

// Takes the row by value because it changes the origin and number before inserting. The history
// has its own numbering: if its last row is 57, this one becomes 58.
void moveToHistory(Store& store, AuditRow row) {
    store.remove(row);
    row.origin = {};
    row.internalnumber =
        store.select(AUDB::table, AUD::byintnumber).last().value_or(AuditRow{}).internalnumber + 1;
    store.insert(AUDB::table, row);
}

} // namespace

void CleanAudit(Store& store, Date cut, Progress& progress) {
    if (!cut)
        return progress.start(0);
    inBatches(store, store.select(AUD::byintnumber).where(AUD::date <= cut), progress,
              [&](const AuditRow& row) {
                  // The pair goes by the date of its change. With a cut on 31 January, an "LE" of
                  // that day whose "AL" is dated 1 February stays, and so does the "AL".
                  if (goesWithNextRow(store, row))
                      return;
                  // The "LE" row goes first, so that it gets the lower number in the history too.
                  if (const auto read = readRowOf(store, row))
                      moveToHistory(store, *read);
                  moveToHistory(store, row);
              });
}

void reprocessSearchKeys(Store& store, const TableOf<AuditRow>& trail, Progress& progress) {
    std::exception_ptr damage;
    const auto searchKeyOf = [&](const AuditRow& row) {
        try {
            if (const AnyRow record = auditedRecord(row))
                return FormatAuditKey(*AuditTableSwitch(row.filename), *record);
        } catch (const Error&) {
            // Keeps the first error and lets the run go on.
            damage = damage ? damage : std::current_exception();
        }
        // Reached for damaged rows and for those that hold no whole record; their key stays as it
        // is.
        return row.searchkey;
    };
    inBatches(store, store.select(trail, AUD::byintnumber), progress, [&](AuditRow& row) {
        if (const QString key = searchKeyOf(row); key != row.searchkey)
            store.set(row, AUD::searchkey, key);
    });
    if (damage)
        std::rethrow_exception(damage);
}

} // namespace varenso
