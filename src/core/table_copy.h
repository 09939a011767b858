#pragma once

#include "store/store.h"

#include <string>

namespace varenso {

/// A table's layout under a longer file name, such as "LOCADOR$001". Its writes pass no observer.
struct TableCopy : Table {
    TableCopy(const Table& table, std::string_view suffix) : Table{table}, file_{table.names.file} {
        names.file = file_.append(suffix);
    }
    Q_DISABLE_COPY_MOVE(TableCopy)

private:
    std::string file_;
};

/// Adds the rows to a table with the same row struct, a chunk at a time, and calls `copied` after each.
void copyRows(const Selection& rows, Store& store, const Table& to, const std::function<void()>& copied = {});

} // namespace varenso
