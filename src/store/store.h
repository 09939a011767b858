#pragma once

#include "base/error.h"
#include "store/database.h"
#include "store/query.h"

#include <chrono>

namespace varenso {

namespace sql {
class Connection;
}

/// Who is writing. The store only carries this, for its observers.
struct Author {
    QString procedure;
    int operatorNumber = 0;
    QString computer;
};

/// How a stored table compares with a declaration.
enum class Layout { Missing, Current, DamagedKeys, Other };

/// The table a row was read from or written to. A row never stored is refused (`Fault::RowNotFound`).
const Table& tableOf(const Row& row);

/// One connection to a database, for one thread at a time.
///
/// Every failure throws an `Error` that carries its numbered warning. Outside a `Transaction` each write
/// commits by itself, which is slow: put a transaction round any loop of writes.
class Store {
public:
    explicit Store(Database database, Author author = {});
    ~Store();
    Q_DISABLE_COPY_MOVE(Store)

    const Database& database() const { return database_; }
    const Author& author() const { return author_; }
    void setAuthor(Author author) { author_ = std::move(author); }

    /// Every row, in the order of insertion.
    template <class R>
    Query<R> select(const TableOf<R>& table = R::table()) {
        return Query<R>{{*this, table}};
    }

    /// The rows of a key, in its order. With `values`, only those whose first key fields have them.
    template <class R, class... Ts, class... Values>
    Query<R> select(const KeyOf<R, Ts...>& key, const Values&... values) {
        return select(R::table(), key, values...);
    }

    /// The same in a table that shares its row struct with another.
    template <class R, class... Ts, class... Values>
    Query<R> select(const TableOf<R>& table, const KeyOf<R, Ts...>& key, const Values&... values) {
        static_assert(sizeof...(Values) <= sizeof...(Ts), "more values than the key has fields");
        const auto typed = [&]<std::size_t... I>(std::index_sequence<I...>) {
            return std::vector<Value>{std::tuple_element_t<I, std::tuple<Ts...>>{values}...};
        }(std::index_sequence_for<Values...>{});
        return Query<R>{Selection{*this, table, key}.where(Condition::atKey(key, typed))};
    }

    /// The first row with these key values: `store.find(IMO::chave_01, 10)`.
    template <class R, class... Ts, class... Values>
    std::optional<R> find(const KeyOf<R, Ts...>& key, const Values&... values) {
        return select(key, values...).first();
    }

    /// The row as it is stored now; nothing, or null, when it has been deleted.
    template <std::derived_from<Row> R>
    std::optional<R> reread(const R& row) {
        const AnyRow stored = rereadAny(row);
        return stored ? std::optional{static_cast<R&&>(*stored)} : std::nullopt;
    }
    AnyRow rereadAny(const Row& row);

    /// Adds a row. It comes back as stored (see `fitToTable`), ready for an update.
    template <class R>
    std::remove_cvref_t<R> insert(R&& row) {
        insert(row.table(), row);
        return std::forward<R>(row);
    }
    void insert(const Table& table, Row& row);

    /// Writes a row that was read, unless someone has changed it since (`Fault::ChangedElsewhere`).
    void update(Row& row);

    /// Writes one field, whatever others have done to the rest. The row comes back as it is now stored.
    template <class R, class T>
    void set(R& row, const Column<R, T>& column, std::type_identity_t<T> value) {
        setField(row, column, std::move(value));
    }
    void setField(Row& row, const Field& field, Value value);

    /// Deletes a row that was read, even if it has changed since. It is an error when it is already gone.
    void remove(const Row& row);

    Layout check(const Table& table);
    void create(const Table& table);
    /// Does nothing when the table is missing.
    void drop(const Table& table);
    /// Gives the stored table `from` the file name of `to`, and the keys of `to`.
    void rename(const Table& from, const Table& to);
    void rebuildKeys(const Table& table);
    /// Reads the whole database, and tells whether its tables and keys are sound.
    bool isSound();

private:
    friend class Selection;
    friend class Transaction;

    sql::Connection& connection();
    bool isObserved(const Table& table) const;
    void notify(const Change& change);
    AnyRow storedRow(const Row& row);
    void rewrite(const Row& stored, Row& row);
    Error explainWriteError(const Error& error, const Table& table, const Row& row, int warning);
    void dropKeys(const Table& table);

    Database database_;
    Author author_;
    std::unique_ptr<sql::Connection> connection_;
    int openTransactions_ = 0;
};

/// Makes the writes of its scope all or nothing: they are undone unless `commit()` is reached. It keeps other
/// writers out, so it must never wait for a user. Transactions nest.
class Transaction {
public:
    /// Throws `Fault::Locked` when another workstation is still writing after `wait`.
    explicit Transaction(Store& store, std::chrono::milliseconds wait = std::chrono::seconds{2});
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Store& store_;
    bool nested_;
    bool open_ = true;
};

} // namespace varenso
