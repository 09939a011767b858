#pragma once

#include "bench/benchmark.h"
#include "core/tables/ledger.h"
#include "store/database.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace varenso::bench {

/// The ledger table through SQLCipher's own prepared statements, without the store: the least that the same
/// work can cost on the same schema, cipher and journal.
class BareLedger {
public:
    explicit BareLedger(const Database& database);

    /// In one transaction. The lines' values are converted before the clock starts.
    Seconds timeInsert(std::span<const Lancamento> lines);
    /// Fetches every column of every line in the order of `BAL::chave_01`, and adds up the values.
    Decimal scan();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void execute(const std::string& text);
    Statement prepare(const std::string& text);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

} // namespace varenso::bench
