#pragma once

#include "base/error.h"
#include "store/condition.h"

#include <chrono>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_file;
struct sqlite3_stmt;

// A thin layer over SQLCipher. Private to the store.

namespace varenso::sql {

class Connection;

/// A prepared statement on loan from its connection. It lets go of its locks when it goes out of scope.
class Statement {
public:
    Statement(Connection& connection, sqlite3_stmt* handle) : connection_{connection}, handle_{handle} {}
    ~Statement();
    Q_DISABLE_COPY_MOVE(Statement)

    // Each call binds the next parameters.
    Statement& bind(std::int64_t number);
    Statement& bind(std::string_view text);
    Statement& bind(const Condition& condition);
    Statement& bind(std::span<const Field* const> fields, const Row& row);

    /// Runs the statement up to its next row; false when there is none.
    bool step();

    std::int64_t number(int column) const;
    std::string text(int column) const;
    Value value(int column, const Field& field) const;
    /// Reads the columns of `allColumns()`, and sets the row's origin.
    void read(const Table& table, Row& row) const;

private:
    void bindValue(int number, const FieldType& type);
    void bindValue(Decimal number, const FieldType& type);
    void bindValue(Date date, const FieldType& type);
    void bindValue(const QString& text, const FieldType& type);
    void bindValue(const QByteArray& bytes, const FieldType& type);
    template <class T>
    T column(int index, const FieldType& type) const;

    Connection& connection_;
    sqlite3_stmt* handle_;
    int bound_ = 0;
};

class Connection {
public:
    static constexpr std::chrono::milliseconds usualWait{5000};
    static constexpr int saltSize = 16;

    /// An empty path gives a private database in memory.
    explicit Connection(const QString& path, bool create = false);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    /// The first bytes of an encrypted file. Throws when it is too short to have them.
    QByteArray salt();
    /// What the cipher makes of a password. It is slow on purpose, so it is done once for all connections.
    static QByteArray deriveKey(const QString& password, const QByteArray& salt);
    /// Throws when the key does not open the file.
    void unlock(const QByteArray& key);
    /// Throws when the file ends inside a page, which SQLite would notice only on reading that page.
    void checkLength();

    Statement prepare(const std::string& text);
    void execute(const std::string& text);

    /// How long a statement waits for the locks of other workstations.
    void setWait(std::chrono::milliseconds wait) { wait_ = wait; }
    bool isInTransaction() const;
    std::int64_t lastRowId() const;
    int changedRows() const;

    /// Most texts of a table come again and again. Sharing them saves an allocation for each.
    const QString& sharedText(QByteArrayView utf8);

    /// Throws unless `result` is a success.
    void check(int result) const;

private:
    static int waitForLock(void* connection, int attempts);
    sqlite3_file* file();
    void forgetStatements();

    QString path_;
    sqlite3* handle_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    std::array<std::pair<std::string, QString>, 256> recentTexts_;
    std::chrono::milliseconds wait_ = usualWait;
    std::chrono::steady_clock::time_point waitingSince_;
};

/// The change watch of a row's values.
std::uint64_t fingerprint(const Table& table, const Row& row);

} // namespace varenso::sql
