/*
 * Runs SQL on an encrypted database through one SQLite handle and turns failing result codes into
 * Error exceptions. To open an encrypted file, the password and salt are first made into a key,
 * which unlock() must take before any table is read. Statements are lent from a cache keyed by
 * their SQL text, take parameters in order and are reset on leaving scope. Rows come back as typed
 * fields, with a fingerprint of their values in the origin.
 */
#include "store/connection.h"

#include "base/collation.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <openssl/evp.h>
#include <sqlite3.h>

#include <thread>

namespace varenso::sql {
namespace {

// The file format. Everything is spelt out, because later versions of SQLCipher have other defaults.
constexpr int keyIterations = 64000;
constexpr int keySize = 32;
// Small, because a month's postings touch a page for each property in several keys, and every page touched is
// encrypted twice, for the journal and for the file.
constexpr int pageSize = 1024;
// unlock() runs these after the key and before the first read, because SQLCipher needs them to
// decrypt the first page.
constexpr std::array cipherSettings{
    "PRAGMA cipher_use_hmac = ON",
    "PRAGMA cipher_hmac_algorithm = HMAC_SHA1",
    "PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA1",
};

constexpr std::array connectionSettings{
    // The folder may be a network share, where a write-ahead log does not work.
    "PRAGMA journal_mode = DELETE",
    "PRAGMA synchronous = FULL",
    // Temporary files would not be encrypted.
    "PRAGMA temp_store = MEMORY",
    // A long transaction must not shut readers out before its commit.
    "PRAGMA cache_spill = OFF",
    "PRAGMA cache_size = -32768",
};

constexpr std::size_t mostCachedStatements = 400;

Error wrongPasswordOrDamage() {
    return {Fault::DamagedFile, "Senha do banco de dados incorreta ou arquivo danificado"};
}

// The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 0x10A, and 0x0A is
// SQLITE_IOERR.
Error errorOf(int result, const char* message) {
    switch (result & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return {Fault::Locked, "Arquivo travado por outra estação"};
    case SQLITE_CONSTRAINT: return {Fault::DuplicateKey, "Chave duplicada"};
    case SQLITE_NOTADB: return wrongPasswordOrDamage();
    case SQLITE_CORRUPT: return {Fault::DamagedFile, "Arquivo de dados danificado"};
    case SQLITE_PERM:
    case SQLITE_READONLY: return {Fault::AccessDenied, "Pasta de dados só para leitura"};
    case SQLITE_CANTOPEN: return {Fault::AccessDenied, "Não foi possível abrir ou criar o arquivo"};
    case SQLITE_FULL: return {Fault::System, "Disco cheio"};
    case SQLITE_IOERR: return {Fault::System, "Falha de leitura ou gravação no disco"};
    default: return {Fault::System, QString::fromUtf8(message)};
    }
}

/// A share unmounted or a folder taken away under an open file leaves SQLite its handle, so that it sees a
/// file that it may not write or a journal that it cannot make: the folder shows what happened.
Error errorAt(const QString& path, int result, const char* message) {
    const int primary = result & 0xFF;
    const bool mayBeGone =
        primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR;
    if (mayBeGone && !path.isEmpty() && !QFileInfo::exists(path))
        return {Fault::PathNotFound, QString{"A pasta de dados %1 não pode mais ser alcançada"}.arg(
                                         QDir::toNativeSeparators(QFileInfo{path}.absolutePath()))};
    return errorOf(result, message);
}

// Lengths are in bytes. Any index that uses this collation is stored in its order, so changing the
// order would make lookups in existing files miss rows.
int compareTexts(void*, int sizeA, const void* a, int sizeB, const void* b) {
    return collateUtf8({static_cast<const char*>(a), static_cast<std::size_t>(sizeA)},
                       {static_cast<const char*>(b), static_cast<std::size_t>(sizeB)});
}

/// Every row that is read passes through here, and a library's hash is slow on such short values. No step
/// loses a bit, so a change within one word always shows.
inline std::uint64_t mixed(std::uint64_t hash, std::span<const std::byte> bytes) {
    // The XOR, the multiplication by an odd number modulo 2^64, the addition and the shifted XOR
    // can each be undone, so two different words cannot take one hash to the same result.
    const auto stir = [&](std::uint64_t word) {
        hash = (hash ^ word) * 0x9E3779B97F4A7C15 + 1;
        // A product carries only upwards. This brings the high half down, since sharedText() picks
        // its slot by the low eight bits.
        hash ^= hash >> 32;
    };
    // Without the length, the bytes 61 and 00 61 would both leave a rest of 0x61 and hash alike.
    stir(bytes.size());
    for (; bytes.size() >= 8; bytes = bytes.subspan(8))
        stir(qFromUnaligned<std::uint64_t>(bytes.data()));
    std::uint64_t rest = 0;
    for (const std::byte byte : bytes)
        rest = rest << 8 | std::to_integer<std::uint64_t>(byte);
    stir(rest);
    return hash;
}

} // namespace

Statement::~Statement() {
    // The handle stays in the cache. Reset ends the read but keeps the bound values, so the next
    // borrower must bind every parameter again.
    sqlite3_reset(handle_);
}

Statement& Statement::bind(std::int64_t number) {
    connection_.check(sqlite3_bind_int64(handle_, ++bound_, number));
    return *this;
}

Statement& Statement::bind(std::string_view text) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL. SQLITE_TRANSIENT
    // makes it copy the bytes at once, so bindValue() can pass a local array.
    connection_.check(sqlite3_bind_text(handle_, ++bound_, text.empty() ? "" : text.data(),
                                        static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bind(const Condition& condition) {
    for (const Condition::Argument& argument : condition.arguments())
        std::visit([&](const auto& held) { bindValue(held, argument.field->type); }, argument.value);
    return *this;
}

Statement& Statement::bind(std::span<const Field* const> fields, const Row& row) {
    for (const Field* field : fields)
        std::visit([&](auto pointer) { bindValue(row.*pointer, field->type); }, field->member);
    return *this;
}

// Fields with decimal places are stored as a count of the last place: 12 with two places is bound
// as 1200.
void Statement::bindValue(int number, const FieldType& type) {
    bind(type.places == 0 ? number : Decimal{number}.scaled(type.places));
}

void Statement::bindValue(Decimal number, const FieldType& type) {
    bind(number.scaled(type.places));
}

void Statement::bindValue(Date date, const FieldType&) {
    bind(date.number());
}

void Statement::bindValue(const QString& text, const FieldType&) {
    const QByteArray utf8 = text.toUtf8();
    bind({utf8.constData(), static_cast<std::size_t>(utf8.size())});
}

void Statement::bindValue(const QByteArray& bytes, const FieldType&) {
    connection_.check(sqlite3_bind_blob(handle_, ++bound_, bytes.constData(), static_cast<int>(bytes.size()),
                                        SQLITE_TRANSIENT));
}

bool Statement::step() {
    const int result = sqlite3_step(handle_);
    connection_.check(result);
    return result == SQLITE_ROW;
}

std::int64_t Statement::number(int column) const {
    return sqlite3_column_int64(handle_, column);
}

std::string Statement::text(int index) const {
    return column<QByteArray>(index, types::Blob).toStdString();
}

template <class T>
T Statement::column(int index, const FieldType& type) const {
    if constexpr (std::is_same_v<T, int>) {
        return static_cast<int>(number(index));
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return Decimal::fromScaled(number(index), type.places);
    } else if constexpr (std::is_same_v<T, Date>) {
        return Date::fromNumber(static_cast<int>(number(index)));
    } else {
        // The blob is fetched before its size, since fetching may convert the value. The pointer
        // lasts only until the next step or reset, so the bytes are copied out below.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, index));
        const int size = sqlite3_column_bytes(handle_, index);
        if constexpr (std::is_same_v<T, QString>)
            return size == 0 ? QString{} : connection_.sharedText({bytes, size});
        else
            return QByteArray{bytes, size};
    }
}

Value Statement::value(int index, const Field& field) const {
    return std::visit([&]<class T>(T Row::*) -> Value { return column<T>(index, field.type); }, field.member);
}

void Statement::read(const Table& table, Row& row) const {
    // Column 0 holds the number for the row's origin, so the fields start at column 1.
    int index = 0;
    for (const Field* field : table.fields)
        std::visit([&]<class T>(T Row::* pointer) { row.*pointer = column<T>(++index, field->type); },
                   field->member);
    row.origin = {&table, number(0), fingerprint(table, row)};
}

Connection::Connection(const QString& path, bool create) : path_{path} {
    // Without SQLITE_OPEN_CREATE a missing file is a failure, not a new database. NOMUTEX means
    // that only one thread at a time may use the connection.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int result =
        sqlite3_open_v2(path.isEmpty() ? ":memory:" : qUtf8Printable(path), &handle_, flags, nullptr);
    // A failed open can still leave a handle to free, and no destructor runs when the constructor
    // throws.
    if (result != SQLITE_OK) {
        sqlite3_close(handle_);
        // A file to be made is not there yet.
        throw create ? errorOf(result, sqlite3_errstr(result))
                     : errorAt(path, result, sqlite3_errstr(result));
    }
    sqlite3_busy_handler(handle_, waitForLock, this);
    sqlite3_create_collation(handle_, "VARENSO", SQLITE_UTF8, nullptr, compareTexts);
}

Connection::~Connection() {
    // SQLite refuses to close while statements remain. No Statement may outlive this, as its
    // destructor would reset a freed handle.
    forgetStatements();
    sqlite3_close(handle_);
}

/// SQLite's own handle: closing a second one would drop this process's locks on the file.
sqlite3_file* Connection::file() {
    sqlite3_file* file = nullptr;
    check(sqlite3_file_control(handle_, "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&file)));
    return file;
}

// SQLCipher keeps the salt unencrypted at the start of the file, so this raw read works before
// unlock(). A failed or short read is reported as damage.
QByteArray Connection::salt() {
    QByteArray bytes{saltSize, Qt::Uninitialized};
    if (file()->pMethods->xRead(file(), bytes.data(), saltSize, 0) != SQLITE_OK)
        throw errorOf(SQLITE_CORRUPT, "");
    return bytes;
}

// The salt must have saltSize bytes, as that many are read regardless. The result is 32 bytes of
// key and then the 16 of salt, which lets Database test with endsWith() whether a key fits a file.
QByteArray Connection::deriveKey(const QString& password, const QByteArray& salt) {
    const QByteArray utf8 = password.toUtf8();
    QByteArray key{keySize, Qt::Uninitialized};
    if (!PKCS5_PBKDF2_HMAC_SHA1(utf8.constData(), static_cast<int>(utf8.size()),
                                reinterpret_cast<const unsigned char*>(salt.constData()), saltSize,
                                keyIterations, keySize, reinterpret_cast<unsigned char*>(key.data())))
        throw Error{Fault::System, "Não foi possível preparar a senha do banco de dados"};
    return key + salt;
}

void Connection::unlock(const QByteArray& key) {
    // The 48 bytes become 96 hex digits, which SQLCipher takes as a finished key and salt.
    execute("PRAGMA key = \"x'" + key.toHex().toStdString() + "'\"");
    execute("PRAGMA cipher_page_size = " + std::to_string(pageSize));
    for (const char* setting : cipherSettings)
        execute(setting);
    // The first read of a page tests the key: a wrong one fails here with SQLITE_NOTADB. A file
    // just created has no pages yet and passes.
    execute("SELECT count(*) FROM sqlite_master");
    for (const char* setting : connectionSettings)
        execute(setting);
}

void Connection::checkLength() {
    // Until it goes out of scope, this read keeps other workstations from committing.
    Statement reading = prepare("SELECT count(*) FROM sqlite_master");
    // This step takes the lock, not prepare(), and the statement keeps it while it stays on its
    // row.
    reading.step();
    sqlite3_int64 length = 0;
    check(file()->pMethods->xFileSize(file(), &length));
    // 10,240 bytes are ten whole pages and pass; 10,000 leave 784 over and are refused.
    if (length % pageSize != 0)
        throw errorOf(SQLITE_CORRUPT, "");
}

Statement Connection::prepare(const std::string& text) {
    // The same text gets the same handle, so an earlier Statement of that text must be gone.
    if (const auto cached = statements_.find(text); cached != statements_.end())
        return {*this, cached->second};
    // The store never has two statements open at once, so none of these is on loan.
    if (statements_.size() >= mostCachedStatements)
        forgetStatements();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_, text.c_str(), -1, &statement, nullptr));
    statements_.emplace(text, statement);
    return {*this, statement};
}

void Connection::execute(const std::string& text) {
    check(sqlite3_exec(handle_, text.c_str(), nullptr, nullptr, nullptr));
}

bool Connection::isInTransaction() const {
    return !sqlite3_get_autocommit(handle_);
}

std::int64_t Connection::lastRowId() const {
    return sqlite3_last_insert_rowid(handle_);
}

int Connection::changedRows() const {
    return sqlite3_changes(handle_);
}

const QString& Connection::sharedText(QByteArrayView utf8) {
    const std::string_view bytes(utf8.data(), utf8.size());
    // The hash only picks one of 256 slots; the full comparison decides. A different text in the
    // same slot replaces the old one, so callers must copy before the next call, as column() does.
    auto& [known, text] = recentTexts_[mixed(0, std::as_bytes(std::span{bytes})) % recentTexts_.size()];
    if (known != bytes) {
        text = QString::fromUtf8(utf8);
        known = bytes;
    }
    return text;
}

void Connection::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw errorAt(path_, result, sqlite3_errmsg(handle_));
}

// SQLite counts attempts from 0 for each new wait, which starts the clock. Returning 0 gives up,
// and the statement fails as busy. The first ten naps grow from 1 to 10 ms, 55 ms in all.
int Connection::waitForLock(void* connection, int attempts) {
    auto& self = *static_cast<Connection*>(connection);
    const auto now = std::chrono::steady_clock::now();
    if (attempts == 0)
        self.waitingSince_ = now;
    if (now - self.waitingSince_ >= self.wait_)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds{std::min(1 + attempts, 10)});
    return 1;
}

void Connection::forgetStatements() {
    for (const auto& [text, statement] : statements_)
        sqlite3_finalize(statement);
    statements_.clear();
}

// The hash runs on from field to field, so their order counts. Numbers and dates are hashed by
// their bytes in memory, so their types must have no padding, or equal values could differ.
std::uint64_t fingerprint(const Table& table, const Row& row) {
    std::uint64_t hash = 0;
    const auto add = [&]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>)
            hash = mixed(hash, std::as_bytes(std::span{value.constData(), std::size_t(value.size())}));
        else
            hash = mixed(hash, std::as_bytes(std::span{&value, 1}));
    };
    for (const Field* field : table.fields)
        std::visit([&](auto pointer) { add(row.*pointer); }, field->member);
    return hash;
}

} // namespace varenso::sql
