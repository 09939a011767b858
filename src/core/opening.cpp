/*
 * Opens databases and brings their tables to a usable state. The open functions build a path and
 * password, create missing tables through a temporary `Store` and hand back its `Database`. For a
 * single table, `OpenTableChecked` turns the stored layout into a `Need`, which `ensureTable` acts
 * on without questions. Errors from the wrapped steps are given a warning number and the table's
 * file name, which `openingFailure` later turns into a closing message.
 */
#include "core/opening.h"

#include "base/folders.h"
#include "base/settings.h"
#include "core/dictionary.h"
#include "core/older_layouts.h"
#include "core/tables/audit.h"
#include "core/warnings.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace varenso {
namespace {

constexpr int invalidFile = 1;
constexpr int invalidKeys = 2;
constexpr int rebuildFailed = 3;
constexpr int creationFailed = 4;
constexpr int openFailed = 30;

/// Runs a step whose failure is shown as this warning about the table's file.
auto failingAs(int warning, const Store& store, const Table& table, const auto& step) {
    try {
        return step();
    } catch (const Error& error) {
        throw error.as(warning, fileOf(store, table));
    }
}

Layout layoutOf(Store& store, const Table& table) {
    return failingAs(openFailed, store, table, [&] { return store.check(table); });
}

void createMissing(Store& store, std::span<const Table* const> tables,
                   const StartingRows& startingRows = {}) {
    const auto isMissing = [&](const Table* table) { return layoutOf(store, *table) == Layout::Missing; };
    // This look comes before any transaction, so a database that lacks nothing is opened without a
    // write lock.
    const auto first = std::ranges::find_if(tables, isMissing);
    if (first == tables.end())
        return;
    // The tables share one transaction, so a failure on any of them is reported under the first
    // missing one.
    failingAs(creationFailed, store, **first, [&] {
        Transaction transaction{store};
        // Asked again under the lock: another workstation may be starting too.
        const bool isNew = std::ranges::all_of(tables, isMissing);
        for (const Table* table : tables)
            if (isMissing(table))
                store.create(*table);
        // `isNew` has to be taken before the loop, which leaves nothing missing. If one table of
        // three exists, the other two are created but get no starting rows.
        if (isNew && startingRows)
            startingRows(store);
        transaction.commit();
    });
}

/// Nothing reads the old rows, so they may wait for a start at which the folder can be written.
void startAfresh(Store& store, const Table& table) {
    // A table that is already current and empty needs no write, so the usual start takes no lock
    // here.
    if (layoutOf(store, table) == Layout::Current && !Selection{store, table}.first())
        return;
    try {
        // With a wait of zero, a lock held by another workstation does not delay the start; that
        // fault is passed over below.
        Transaction transaction{store, std::chrono::milliseconds{0}};
        store.drop(table);
        store.create(table);
        transaction.commit();
    } catch (const Error& error) {
        if (error.fault() != Fault::Locked && error.fault() != Fault::AccessDenied)
            throw error.as(creationFailed, fileOf(store, table));
    }
}

Database databaseAt(const QString& path) {
    const QString password = setting("Database", "Password");
    // Without its settings the password is not configured, but the file is what to mend.
    if (password.isEmpty())
        checkSettingsFile();
    return {path, password};
}

QString databaseIn(const QString& folder) {
    return resolvePath(folder, "VARENSO.DB");
}

} // namespace

bool hasDatabase(const QString& folder) {
    return QFileInfo::exists(databaseIn(folder));
}

Database openDataFolder(const QString& folder, const StartingRows& startingRows) {
    Store store{databaseAt(databaseIn(folder))};
    createMissing(store, dataFolderTables(), startingRows);
    startAfresh(store, RTF_::table);
    return store.database();
}

Database openProgramDatabase() {
    Store store{databaseAt(programFile("PROGRAMA.DB"))};
    createMissing(store, programFolderTables());
    return store.database();
}

Database openWorkstationDatabase(const Table& table, const QString& computer) {
    static const QRegularExpression unfitForAName{R"([^A-Za-z0-9_-])"};
    // For `WORK_2` and a computer called "CAIXA 01", the file becomes "WORK_2_CAIXA_01.DB".
    const QString name = QString{computer}.replace(unfitForAName, "_");
    return databaseAt(programFile(QString{"%1_%2.DB"}.arg(table.label(), name)));
}

Need OpenTableChecked(Store& store, const Table& table) {
    createMissing(store, std::array{&table});
    const Layout layout = layoutOf(store, table);
    if (layout == Layout::Current)
        return Need::Nothing;
    if (layout == Layout::DamagedKeys)
        return Need::Keys;
    // What remains is a differing layout. A table with recorded older layouts, such as `FAV`, is
    // sent to conversion; one with none is refused here.
    if (olderLayouts(table).empty())
        throw invalidTable(store, table);
    return Need::Conversion;
}

void ensureTable(Store& store, const Table& table) {
    switch (OpenTableChecked(store, table)) {
    case Need::Nothing: return;
    case Need::Keys: return rebuildKeys(store, table);
    // Nothing is converted on this path, so even a layout that could be converted ends in the
    // error.
    case Need::Conversion: throw invalidTable(store, table);
    }
}

Message rebuildQuestion(const Store& store, const Table& table) {
    return ShowFileError(invalidKeys, fileOf(store, table));
}

void rebuildKeys(Store& store, const Table& table) {
    failingAs(rebuildFailed, store, table, [&] { store.rebuildKeys(table); });
}

Error invalidTable(const Store& store, const Table& table) {
    return Error{Fault::OtherLayout, "Estrutura do Arquivo não Combina"}.as(invalidFile,
                                                                            fileOf(store, table));
}

Message openingFailure(const Error& error) {
    Message message = messageFor(error);
    // A halt text that the warning brings is kept; otherwise this one makes sure that the program
    // ends.
    if (message.haltText.isEmpty())
        message.haltText = "Disk Error";
    return message;
}

QString fileOf(const Store& store, const Table& table) {
    // Only the folder comes from the database's path; the table's own file name replaces
    // "VARENSO.DB".
    return QDir::toNativeSeparators(QFileInfo{store.database().path()}.dir().filePath(table.fileName()));
}

} // namespace varenso
