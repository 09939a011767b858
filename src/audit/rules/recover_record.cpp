/*
 * Puts a record from the audit trail back into its register in a single transaction. Depending on
 * the chosen recovery it first gives the copy a new number or removes the stored record with the
 * same key, then inserts the copy.
 */
#include "audit/rules/recover_record.h"

#include "core/tables/people.h"
#include "store/store.h"

namespace varenso {
namespace {

/// A number that is too high for its field is refused when the record is written.
void renumber(Store& store, const Table& table, Row& record) {
    if (&table == &LOCT::table) {
        auto& tenant = static_cast<Locatario&>(record);
        // The count runs within one landlord and property: if the highest lease there is 3, this
        // becomes 4.
        tenant.sequenciai =
            store.select(LOCT::chave_04, tenant.cliente, tenant.codigoimov).max(LOCT::sequenciai) + 1;
    } else {
        const Field& code = *table.primaryKey()->fields().front();
        code.set(record, std::get<int>(Selection{store, table}.max(code)) + 1);
    }
}

} // namespace

AnyRow liveRecord(Store& store, const Table& table, const Row& record) {
    const Key& key = *table.primaryKey();
    std::vector<Value> values;
    for (const Field* field : key.fields())
        values.push_back(field->get(record));
    return Selection{store, table, key}.where(Condition::atKey(key, values)).first();
}

void RecoverAuditedRecord(Store& store, const Table& table, const Row& record, Recovery recovery) {
    // Renumbering changes the record, so it works on a copy and the caller's row stays as it was.
    const AnyRow recovered = table.copyOf(record);
    Transaction transaction{store};
    if (recovery == Recovery::Renumber)
        renumber(store, table, *recovered);
    // Removal must come before the insertion, which would otherwise meet the same primary key.
    if (recovery == Recovery::Replace)
        if (const AnyRow existing = liveRecord(store, table, record))
            store.remove(*existing);
    store.insert(table, *recovered);
    transaction.commit();
}

} // namespace varenso
