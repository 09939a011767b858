/*
 * Inserts and reads ledger lines through SQLite directly, using the store only for its path, field
 * list and SQL text. The constructor opens and unlocks the encrypted database, after which
 * timeInsert and scan can run on the one connection. Failed statements are caught by require.
 */
#include "bench/bare_ledger.h"

#include "base/collation.h"
#include "base/settings.h"
#include "store/sql.h"

#include <sqlite3.h>

namespace varenso::bench {
namespace {

using Cell = std::variant<std::int64_t, std::string>;

// Lays the values out row after row in the order of BAL::fields, which timeInsert relies on when
// it binds them. Numbers become scaled integers: with two places, 12.50 is 1250.
std::vector<Cell> cellsOf(std::span<const Lancamento> lines) {
    std::vector<Cell> cells;
    for (const Lancamento& line : lines)
        for (const Field* field : BAL::fields)
            cells.push_back(field->type.isText()
                                ? Cell{toText(field->get(line)).toStdString()}
                                : Cell{toDecimal(field->get(line)).scaled(field->type.places)});
    return cells;
}

// SQLite passes lengths in bytes and does not promise a closing zero, so the views are built from
// pointer and size.
int compareTexts(void*, int sizeA, const void* a, int sizeB, const void* b) {
    return collateUtf8(std::string_view(static_cast<const char*>(a), sizeA),
                       std::string_view(static_cast<const char*>(b), sizeB));
}

sqlite3* open(const QString& path) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(qUtf8Printable(path), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    return handle;
}

} // namespace

BareLedger::BareLedger(const Database& database) : handle_{open(database.path()), sqlite3_close} {
    sqlite3_create_collation(handle_.get(), "VARENSO", SQLITE_UTF8, nullptr, compareTexts);
    // The key has to come before anything reads the file. Doubling each quote keeps a password
    // that contains one from ending the literal early.
    execute("PRAGMA key = '" + setting("Database", "Password").replace('\'', "''").toStdString() + "'");
    // The cipher settings must match those the file was written with. The closing SELECT makes
    // SQLite read the file, so a wrong key or setting fails here, and the key is derived before
    // any timing starts. The negative cache size is in KiB, thus 32 MiB.
    execute("PRAGMA cipher_page_size = 1024; PRAGMA kdf_iter = 64000;"
            "PRAGMA cipher_hmac_algorithm = HMAC_SHA1; PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA1;"
            "PRAGMA cache_spill = OFF; PRAGMA cache_size = -32768; PRAGMA temp_store = MEMORY;"
            "SELECT count(*) FROM sqlite_master");
}

Seconds BareLedger::timeInsert(std::span<const Lancamento> lines) {
    // Converting the lines before the clock starts keeps that work out of the measured time.
    const std::vector<Cell> cells = cellsOf(lines);
    return timeOf([&] {
        execute("BEGIN IMMEDIATE");
        const Statement insert = prepare(sql::insert(BAL::table));
        for (auto cell = cells.begin(); cell != cells.end();) {
            for (int column = 1; column <= std::ssize(BAL::fields); ++column, ++cell) {
                // SQLITE_STATIC makes SQLite use the text without copying it, which holds because
                // cells outlives every step.
                if (const auto* text = std::get_if<std::string>(&*cell))
                    sqlite3_bind_text(insert.get(), column, text->data(), int(text->size()), SQLITE_STATIC);
                else
                    sqlite3_bind_int64(insert.get(), column, std::get<std::int64_t>(*cell));
            }
            require(sqlite3_step(insert.get()) == SQLITE_DONE, "a bare insert to succeed");
            sqlite3_reset(insert.get());
        }
        execute("COMMIT");
    });
}

Decimal BareLedger::scan() {
    const Statement select =
        prepare("SELECT " + sql::allColumns(BAL::table) + " FROM " + sql::tableName(BAL::table) +
                " ORDER BY codigoimovel, datareceita, codigoconta_1, codigoconta_2");
    std::int64_t cents = 0;
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        int column = 0;
        for (const Field* field : BAL::fields) {
            // Text is fetched and dropped so that a scan bears that cost too; only valor enters
            // the sum.
            if (field->type.isText())
                sqlite3_column_text(select.get(), ++column);
            else if (const std::int64_t number = sqlite3_column_int64(select.get(), ++column);
                     field == &BAL::valor)
                cents += number;
        }
    }
    return Decimal::fromCents(cents);
}

void BareLedger::execute(const std::string& text) {
    require(sqlite3_exec(handle_.get(), text.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK,
            "a bare statement to succeed");
}

BareLedger::Statement BareLedger::prepare(const std::string& text) {
    sqlite3_stmt* statement = nullptr;
    require(sqlite3_prepare_v2(handle_.get(), text.c_str(), -1, &statement, nullptr) == SQLITE_OK,
            "a bare statement to be valid");
    // The statement finalizes itself, and must do so before the connection goes, since
    // sqlite3_close refuses while one is open.
    return {statement, sqlite3_finalize};
}

} // namespace varenso::bench
