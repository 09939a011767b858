#pragma once

#include "base/own_files.h"
#include "store/schema.h"

#include <functional>
#include <optional>
#include <vector>

namespace varenso {

class Store;

/// A write that has just succeeded. `before` is null for an insert and `after` for a delete.
struct Change {
    const Table& table;
    /// The row as it was stored, memos included.
    const Row* before;
    const Row* after;
};

/// Called inside the write's transaction. If it throws, the write is undone.
using Observer = std::function<void(Store&, const Change&)>;

/// An encrypted database file. It is a cheap handle that any thread may copy and make a `Store` from.
class Database {
public:
    /// Creates the file when it is missing. Throws, and changes nothing, when it is damaged or the password
    /// is wrong.
    Database(const QString& path, const QString& password);

    /// Each store made from this is an empty database of its own, in memory: for the work rows of one run.
    static Database scratch() { return {}; }

    const QString& path() const { return shared_->path; }

    /// Two handles are equal when they share one opening, with its observers.
    friend bool operator==(const Database& a, const Database& b) { return a.shared_ == b.shared_; }

    /// Watches every write to a table. Observers are added before other threads use the database.
    void observe(const Table& table, Observer observer);

private:
    friend class Store;

    struct Shared {
        QString path;
        QByteArray key;
        std::vector<std::pair<const Table*, Observer>> observers;
        /// While the database is open, no writer replaces it or makes its journal.
        std::optional<KeptFromWriters> kept;
    };

    Database() = default;

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

} // namespace varenso
