#pragma once

#include "store/schema.h"

namespace varenso {

/// The tables that every data folder holds, in the order in which they are opened.
std::span<const Table* const> dataFolderTables();

/// The tables of the program folder's own database.
std::span<const Table* const> programFolderTables();

/// The work tables that a workstation keeps apart from the others, and that the query tool shows.
std::span<const Table* const> workstationTables();

/// Every declared table, including those of the program folder, work tables and dormant ones.
std::span<const Table* const> allTables();

/// By label, in any case; null when there is none.
const Table* tableLabelled(QStringView label);

} // namespace varenso
