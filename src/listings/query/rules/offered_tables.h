#pragma once

#include "listings/query/rules/qbe_grid.h"
#include "store/store.h"

namespace varenso {

/// The tables that can be queried, in the order of the chooser. Those of the operators are not among them.
std::span<const Table* const> offeredTables();
/// Null when that table is not offered.
const Table* offeredTable(const QString& label);
/// A text file read as a table. It can be listed, but not deleted from.
bool isLineFile(const Table& table);

/// The fields that a query may name: those of the record, without memos.
std::span<const Field* const> recordFields(const Table& table);
/// The only way in which a query reads a field: a password reads as empty.
Value queriedValue(const Field& field, const Row& row);

/// A grid of one blank row, with the fields that "varenso.qbe" lists under the headings that the clerks read.
/// The program ships that file and only reads it.
QbeGrid newQuery(const Table& table);

/// A connection to wherever a table lies, which is the data folder for most.
class OpenTable {
public:
    OpenTable(Store& data, const Table& table);

    Store& store() { return own_ ? *own_ : data_; }

private:
    Store& data_;
    std::optional<Store> own_;
};

} // namespace varenso
