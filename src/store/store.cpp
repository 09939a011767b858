/*
 * Writes single rows, tells observers about the changes, and creates, checks and re-indexes
 * tables. A change to a stored row opens a `Transaction`, fetches the row as it now stands,
 * writes, and calls `notify` before the commit, so an observer that throws undoes the write as
 * well. Transactions nest by savepoints, counted in `openTransactions_`, so methods that open one
 * can call each other. The catch blocks lie outside the transaction's scope, so the rollback has
 * already happened when an error is explained.
 */
#include "store/store.h"

#include "store/connection.h"
#include "store/image.h"
#include "store/sql.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace varenso {
namespace {

std::unique_ptr<sql::Connection> connectTo(const QString& path, const QByteArray& key) {
    try {
        auto connection = std::make_unique<sql::Connection>(path);
        if (!path.isEmpty())
            connection->unlock(key);
        return connection;
    } catch (const Error& error) {
        throw error.as(30, path);
    }
}

/// The rows of `table` beside which a unique key refuses `row`.
Selection rivals(Store& store, const Table& table, const Key& key, const Row& row) {
    std::vector<Value> values;
    for (const Field* field : key.fields())
        values.push_back(field->get(row));
    // A row does not rival itself, or an update could be blamed on its own stored copy. A row that
    // was never stored has id 0, which excludes nothing, as SQLite numbers from 1.
    return Selection{store, table, key}.where(Condition::atKey(key, values) &&
                                              !Condition::ids({row.origin.id, row.origin.id}));
}

/// The definitions that the database holds of a table, or of its indexes.
std::vector<std::string> definitions(sql::Connection& connection, const Table& table, std::string_view type,
                                     const std::string& column = "sql") {
    // For an index, `tbl_name` is the table it belongs to, so one query serves both types. A
    // column name cannot be bound, so `column` becomes part of the text.
    auto statement =
        connection.prepare("SELECT " + column + " FROM sqlite_master WHERE type = ? AND tbl_name = ?");
    statement.bind(type).bind(table.names.file);
    std::vector<std::string> found;
    while (statement.step())
        found.push_back(statement.text(0));
    return found;
}

} // namespace

const Table& tableOf(const Row& row) {
    // `update`, `setField` and `remove` call this before their try blocks, so an unsaved row is
    // reported as it is, without a numbered warning.
    if (!row.isStored())
        throw Error{Fault::RowNotFound, "O registro ainda não foi gravado"};
    return *row.origin.table;
}

Store::Store(Database database, Author author)
    : database_{std::move(database)},
      author_{std::move(author)},
      connection_{connectTo(database_.path(), database_.shared_->key)} {}

Store::~Store() = default;

sql::Connection& Store::connection() {
    // After some failures, such as a full disk, SQLite rolls back by itself. Whoever went on regardless would
    // commit the rest of the transaction without its beginning.
    if (openTransactions_ > 0 && !connection_->isInTransaction())
        throw Error{Fault::System, "A transação foi desfeita por uma falha anterior"};
    return *connection_;
}

AnyRow Store::rereadAny(const Row& row) {
    return Selection{*this, tableOf(row)}.where(Condition::ids({row.origin.id, row.origin.id})).first();
}

AnyRow Store::storedRow(const Row& row) {
    AnyRow stored = rereadAny(row);
    if (!stored)
        throw Error{Fault::RowNotFound, "Registro não encontrado"};
    return stored;
}

void Store::insert(const Table& table, Row& row) {
    row.origin = {};
    try {
        fitToTable(table, row);
        // One INSERT is atomic by itself. A transaction is needed only when observers must be able
        // to undo it.
        std::optional<Transaction> transaction;
        if (isObserved(table))
            transaction.emplace(*this);
        connection().prepare(sql::insert(table)).bind(table.fields, row).step();
        row.origin = {&table, connection_->lastRowId(), sql::fingerprint(table, row)};
        if (transaction) {
            notify({table, nullptr, &row});
            transaction->commit();
        }
    } catch (const Error& error) {
        // An observer or the commit may fail after the origin was set. The row is not stored then
        // and must not look as if it were.
        row.origin = {};
        throw explainWriteError(error, table, row, 14);
    }
}

void Store::update(Row& row) {
    const Table& table = tableOf(row);
    try {
        Transaction transaction{*this};
        // The transaction already holds the write lock, so no other connection can change the row
        // between this read and the write.
        const AnyRow stored = storedRow(row);
        // If two stations read the same row and the other saves first, the stored fingerprint no
        // longer matches the one in hand, and this save is refused instead of overwriting the
        // other.
        if (stored->origin.watch != row.origin.watch)
            throw Error{Fault::ChangedElsewhere, "Registro modificado por outra estação"};
        rewrite(*stored, row);
        transaction.commit();
        // With the new fingerprint the caller can update the same row again without rereading it.
        // It is set after the commit, so a failed update leaves the old one.
        row.origin.watch = sql::fingerprint(table, row);
    } catch (const Error& error) {
        throw explainWriteError(error, table, row, 15);
    }
}

void Store::setField(Row& row, const Field& field, Value value) {
    const Table& table = tableOf(row);
    const AnyRow changed = table.copyOf(row);
    try {
        Transaction transaction{*this};
        const AnyRow stored = storedRow(row);
        // The change is made on top of the stored row, so what others saved in the other fields is
        // kept, and no fingerprint is compared.
        table.assign(*changed, *stored);
        field.set(*changed, std::move(value));
        rewrite(*stored, *changed);
        transaction.commit();
    } catch (const Error& error) {
        throw explainWriteError(error, table, *changed, 15);
    }
    // The caller's row is touched only after the commit. It then takes on all the stored values,
    // and unsaved edits to its other fields are lost.
    table.assign(row, *changed);
    row.origin.watch = sql::fingerprint(table, row);
}

void Store::rewrite(const Row& stored, Row& row) {
    const Table& table = tableOf(stored);
    fitToTable(table, row);
    // SQLite rewrites the key entries of every column that is set, changed or not.
    std::vector<const Field*> changed;
    std::ranges::copy_if(table.fields, std::back_inserter(changed),
                         [&](const Field* field) { return !field->isEqual(stored, row); });
    // Without a difference no UPDATE is run, but the observers are still called.
    if (!changed.empty())
        connection().prepare(sql::update(table, changed)).bind(changed, row).bind(row.origin.id).step();
    notify({table, &stored, &row});
}

void Store::remove(const Row& row) {
    const Table& table = tableOf(row);
    try {
        Transaction transaction{*this};
        // The observers get the row as it was stored, not the caller's copy, which may be stale.
        // No fingerprint is compared, so a row that was changed elsewhere is deleted all the same.
        const AnyRow stored = storedRow(row);
        connection()
            .prepare("DELETE FROM " + sql::tableName(table) + " WHERE " + std::string{sql::rowId} + " = ?")
            .bind(row.origin.id)
            .step();
        notify({table, stored.get(), nullptr});
        transaction.commit();
    } catch (const Error& error) {
        throw error.as(17, table.label());
    }
}

Error Store::explainWriteError(const Error& error, const Table& table, const Row& row, int warning) {
    // An out-of-range error that already has a numbered warning is passed on unchanged.
    if (error.fault() == Fault::OutOfRange && error.warning().number)
        return error;
    if (error.fault() == Fault::DuplicateKey) {
        for (const Key* key : table.keys) {
            // The failing key is found by searching: the first unique key, in declared order,
            // under which another row has the same values is named. If none has, the general
            // warning below is used.
            if (key->is(Key::Unique) && rivals(*this, table, *key, row).first()) {
                const QString label = table.labelOf(*key);
                return error.as(24, key->description.empty() ? label : QString::fromUtf8(key->description),
                                label);
            }
        }
    }
    return error.as(warning, table.label());
}

bool Store::isObserved(const Table& table) const {
    // Tables are told apart by address, so observers must be registered with the same `Table`
    // object that the rows refer to.
    return std::ranges::any_of(database_.shared_->observers,
                               [&](const auto& observer) { return observer.first == &table; });
}

void Store::notify(const Change& change) {
    // Observers run inside the open transaction and receive this store, so what they write through
    // it is committed or undone together with the change.
    for (const auto& [table, observer] : database_.shared_->observers)
        if (table == &change.table)
            observer(*this, change);
}

Layout Store::check(const Table& table) {
    const auto stored = definitions(connection(), table, "table");
    if (stored.empty())
        return Layout::Missing;
    // The kept text starts with CREATE TABLE and the name, which a rename alters, so only what
    // follows is compared.
    if (!stored.front().ends_with(sql::layout(table)))
        return Layout::Other;
    // The order in which the definitions come back does not matter, but a missing, extra or
    // differently worded index counts as damage.
    return std::ranges::is_permutation(definitions(connection(), table, "index"), sql::createIndexes(table))
               ? Layout::Current
               : Layout::DamagedKeys;
}

void Store::create(const Table& table) {
    Transaction transaction{*this};
    connection().execute("CREATE TABLE " + sql::tableName(table) + " " + sql::layout(table));
    rebuildKeys(table);
    transaction.commit();
}

void Store::drop(const Table& table) {
    connection().execute("DROP TABLE IF EXISTS " + sql::tableName(table));
}

void Store::rename(const Table& from, const Table& to) {
    Transaction transaction{*this};
    // Index names contain the table's file name, so the old ones must go while they can still be
    // found under `from`. They are then built anew under `to`.
    dropKeys(from);
    connection().execute("ALTER TABLE " + sql::tableName(from) + " RENAME TO " + sql::tableName(to));
    rebuildKeys(to);
    transaction.commit();
}

void Store::rebuildKeys(const Table& table) {
    Transaction transaction{*this};
    dropKeys(table);
    for (const std::string& statement : sql::createIndexes(table))
        connection().execute(statement);
    transaction.commit();
}

void Store::dropKeys(const Table& table) {
    // The names come from the database and not from the declaration, so indexes that are no longer
    // declared go too. They are all read before the first DROP.
    for (const std::string& index : definitions(connection(), table, "index", "name"))
        connection().execute("DROP INDEX " + sql::identifier(index));
}

bool Store::isSound() {
    // The argument stops the check at the first problem. An intact database answers with the
    // single row "ok".
    auto statement = connection().prepare("PRAGMA integrity_check(1)");
    return statement.step() && statement.text(0) == "ok";
}

Transaction::Transaction(Store& store, std::chrono::milliseconds wait)
    : store_{store}, nested_{store.openTransactions_ > 0} {
    try {
        sql::Connection& connection = store.connection();
        connection.setWait(wait);
        // The given wait applies to the start of the transaction alone; the guard restores the
        // usual one even when `step` throws.
        const auto restore = qScopeGuard([&] { connection.setWait(sql::Connection::usualWait); });
        // BEGIN IMMEDIATE takes the write lock at once, so waiting for another writer happens here
        // and not halfway through the work.
        connection.prepare(nested_ ? "SAVEPOINT nested" : "BEGIN IMMEDIATE").step();
    } catch (const Error& error) {
        throw error.as(34, "Update", QFileInfo{store.database().path()}.fileName());
    }
    // Counted only after the start has succeeded: when a constructor throws, no destructor runs to
    // take the count back.
    ++store.openTransactions_;
}

void Transaction::commit() {
    Q_ASSERT(open_);
    try {
        // Nested transactions share one savepoint name, and RELEASE takes the latest, so they must
        // end in the reverse order of their start. If this fails, `open_` stays true and the
        // destructor rolls back.
        store_.connection().prepare(nested_ ? "RELEASE nested" : "COMMIT").step();
    } catch (const Error& error) {
        throw error.as(14);
    }
    open_ = false;
    --store_.openTransactions_;
}

Transaction::~Transaction() {
    if (!open_)
        return;
    --store_.openTransactions_;
    // This bypasses `Store::connection`, which throws when SQLite has already rolled back; an
    // exception leaving a destructor would end the program.
    sql::Connection& connection = *store_.connection_;
    // When even a nested rollback fails, the whole transaction goes, and its owner hears at the next step.
    for (const char* undo : {nested_ ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK", "ROLLBACK"}) {
        // ROLLBACK TO undoes the changes but leaves the savepoint in place, hence the RELEASE
        // after it. Outside a transaction nothing is left to undo.
        try {
            if (connection.isInTransaction())
                connection.execute(undo);
            return;
        } catch (const Error&) {
            continue;
        }
    }
}

} // namespace varenso
