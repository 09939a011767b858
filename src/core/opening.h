#pragma once

#include "core/message.h"
#include "store/store.h"

#include <functional>

// Opening is a series of plain steps, none of which shows anything. Start-up opens the database, asks
// `OpenTableChecked` about each of its tables, and acts on the answer. An `Error` from any of these steps is
// shown as `openingFailure`, after which the program ends.

namespace varenso {

/// Rows that a new database starts with.
using StartingRows = std::function<void(Store&)>;

/// The database of a folder that exists, with every missing table of `dataFolderTables` created. While none
/// is missing, it also opens a folder that is busy or that may only be read. A database made here, with no
/// table before, gets `startingRows` in the transaction that creates its tables; a database that had any
/// table never does.
Database openDataFolder(const QString& folder, const StartingRows& startingRows = {});
/// Whether the folder has a database to open, rather than one that `openDataFolder` would make.
bool hasDatabase(const QString& folder);
/// The same for the program folder and `programFolderTables`.
Database openProgramDatabase();
/// The database of one of `workstationTables`, which each workstation keeps for itself in the program
/// folder: "WORK_2_" + the computer's name + ".DB" for `WORK_2`. The table is for its builder to make.
Database openWorkstationDatabase(const Table& table, const QString& computer);

/// What a table needs before it can be used.
enum class Need {
    Nothing,
    /// Ask `rebuildQuestion`, then call `rebuildKeys`.
    Keys,
    /// Call `ConvertTableLayout`. When that fails for good, the program ends with `invalidTable`.
    Conversion,
};

/// Creates the table when it is missing. Throws `invalidTable` for another layout that nothing converts.
[[nodiscard]] Need OpenTableChecked(Store& store, const Table& table);

/// Makes a table that is not in the dictionary ready for use, without questions.
void ensureTable(Store& store, const Table& table);

Message rebuildQuestion(const Store& store, const Table& table);
void rebuildKeys(Store& store, const Table& table);

Error invalidTable(const Store& store, const Table& table);
Message openingFailure(const Error& error);

/// What messages call a table: its folder and its file name.
QString fileOf(const Store& store, const Table& table);

} // namespace varenso
