/*
 * Rebuilds what a record or a field held at some point of the audit trail by walking back from a
 * given row. `recordBefore` prefers the read row that stands directly before a change, and
 * otherwise starts from the nearest whole record and replays the later single-field rows on it.
 * The search for older rows goes through the table that the row itself came from, so a row is
 * compared with its own trail. The remaining functions interpret one row at a time and decide
 * whether it concerns a given record.
 */
#include "audit/rules/history.h"

#include "audit/rules/field_rows.h"
#include "base/code_page.h"
#include "base/text.h"
#include "core/tables/people.h"
#include "core/tables/support.h"

namespace varenso {
namespace {

/// The rows before this one in a key, nearest first, in the trail that it was read from.
Query<AuditRow> rowsBefore(Store& store, const AuditRow& row, const Key& key) {
    // `after` counts in the order already reversed, so it yields older rows and leaves out the row
    // itself.
    return Query<AuditRow>{Selection{store, *row.origin.table, key}}.reversed().after(row);
}

} // namespace

Query<AuditRow> historyOf(Store& store, const AuditKey& key) {
    return store.select(AUD::bysearchkey, key.text, key.table->label());
}

// The read row counts as the change's own when it is the very next one back by internal number; a
// row of another kind or file in between gives nothing.
std::optional<AuditRow> readRowOf(Store& store, const AuditRow& row) {
    if (row.operation != AuditOperation::changed)
        return std::nullopt;
    auto before = rowsBefore(store, row, AUD::byintnumber).first();
    const bool belongs = before && before->operation == AuditOperation::read && !isAboutOneField(*before) &&
                         before->filename == row.filename;
    return belongs ? before : std::nullopt;
}

AnyRow recordBefore(Store& store, const AuditRow& row) {
    if (row.operation != AuditOperation::changed)
        return auditedRecord(row);
    if (const auto read = readRowOf(store, row))
        return auditedRecord(*read);

    // Walking back along the key leads on into other search keys and files, so the condition has
    // to repeat both.
    const auto history = rowsBefore(store, row, AUD::bysearchkey)
                             .where(AUD::searchkey == row.searchkey && AUD::filename == row.filename);
    const auto whole = history.where(AUD::fieldordinalpos == 0).first();
    if (!whole)
        return auditedRecord(row);
    // Single-field rows carry just their own field, so they need a whole record to stand on.
    AnyRow record = auditedRecord(*whole);
    const auto since = history.where(AUD::internalnumber > whole->internalnumber).all();
    // The rows come nearest first and are turned round, so that the latest value wins: with a
    // whole record at 40 and one field set to 2 at 43 and to 3 at 47, a change at 50 finds 3. Rows
    // whose bytes cannot be read are skipped.
    for (const AuditRow& change : since | std::views::reverse)
        if (const auto stored = storedValue(change, change.newvalue))
            stored->field->set(*record, stored->value);
    return record;
}

// A whole record answers for any field of its own; a single-field row answers just for the field
// it names.
std::optional<Value> valueIn(const AuditRow& row, const Field& field) {
    if (const AnyRow record = auditedRecord(row))
        return field.get(*record);
    const auto stored = storedValue(row, row.newvalue);
    return stored && stored->field->name == field.name ? std::optional{stored->value} : std::nullopt;
}

// Several leases can share a key text, so `historyOf` may return rows of other tenants, which this
// sorts out. A damaged row counts as not belonging, instead of stopping the list.
bool isAboutRecord(const AuditRow& row, const AuditKey& key) {
    if (key.table != &LOCT::table)
        return true;
    try {
        const AnyRow held = isAboutOneField(row) ? recordKeyIn(row) : auditedRecord(row);
        return held &&
               std::ranges::all_of(std::initializer_list<const Field*>{&LOCT::codigoimov, &LOCT::sequenciai},
                                   [&](const Field* field) { return field->isEqual(*held, *key.record); });
    } catch (const Error&) {
        return false;
    }
}

bool isAboutMessage(const AuditRow& row) {
    return row.filename == "Message";
}

// The stored text has fixed places: 8 characters of message number, 2 of button from place 9 and
// 20 of operator from place 12, with places 8 and 11 skipped. A text that begins "00000042" looks
// up message 42. When the message is not found, the stored text is given as it is.
QString answeredMessage(Store& store, const AuditRow& row) {
    const QString stored = clipped(cp1252::decode(row.storedrecord));
    const auto message = store.find(NMF::xmessageid, stored.left(8).toInt());
    if (!message)
        return stored;
    return QString{"%1|Respondido: %2 (botão %3)"}.arg(message->message, clipped(stored.mid(12, 20)),
                                                       stored.mid(9, 2));
}

} // namespace varenso
