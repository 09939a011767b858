#include "ui/memory/history_file.h"

#include "base/collation.h"
#include "base/folders.h"
#include "base/settings.h"
#include "store/store.h"

#include <QFile>

namespace varenso::history_file {
namespace {

// clang-format off
#define VARENSO_EH_DATA_101(FIELD)  \
    FIELD(sectionname, String(100)) \
    FIELD(controlname, String(100)) \
    FIELD(line, CString(300))
#define VARENSO_EH_DATA(FIELD)      \
    VARENSO_EH_DATA_101(FIELD)      \
    FIELD(filterstr, String(100))
// clang-format on

VARENSO_ROW(StoredLine, EH_DATA, VARENSO_EH_DATA)
VARENSO_ROW(OlderLine, EH_DATA_101, VARENSO_EH_DATA_101)

namespace EH_DATA {
constexpr KeyOf key_line("KEY_LINE", Key::Primary, sectionname, controlname, filterstr, line);
constexpr const Key* keys[] = {&key_line};
constexpr TableOf<StoredLine> table{{"EH_DATA", "EH_DATA", "EntryHistory"}, fields, keys};
} // namespace EH_DATA

namespace EH_DATA_101 {
constexpr TableOf<OlderLine> table{{"EH_DATA_101", "EH_DATA_101", "EntryHistory"}, fields};
} // namespace EH_DATA_101

constexpr int mostCandidates = 100;

Query<StoredLine> storedAs(Store& store, const Line& line) {
    return store.select(EH_DATA::key_line, line.section, line.control, "", line.text);
}

void insertNew(Store& store, Line line) {
    line.text.truncate(EH_DATA::line.type.length());
    if (!storedAs(store, line).exists())
        store.insert(StoredLine{.sectionname = line.section, .controlname = line.control, .line = line.text});
}

/// Keeps the lines of the older layout; those of any other are lost.
void bringUpToDate(Store& store) {
    if (store.check(EH_DATA::table) == Layout::Current)
        return;
    Transaction transaction{store};
    if (const Layout layout = store.check(EH_DATA::table); layout == Layout::DamagedKeys) {
        store.rebuildKeys(EH_DATA::table);
    } else if (layout != Layout::Current) {
        const bool isOlder = layout == Layout::Other && store.check(EH_DATA_101::table) != Layout::Other;
        const auto older = isOlder ? store.select<OlderLine>().all() : std::vector<OlderLine>{};
        store.drop(EH_DATA::table);
        store.create(EH_DATA::table);
        for (const OlderLine& row : older)
            insertNew(store, {row.sectionname, row.controlname, row.line});
    }
    transaction.commit();
}

/// The history holds names and addresses, so it is encrypted like the tables.
void withStore(const std::function<void(Store&)>& operation) {
    // Kept between keystrokes, because deriving its key is slow on purpose.
    static std::optional<Database> database;
    const QString path = programFile("EntryHistory.tbl");
    if (database && (database->path() != path || !QFile::exists(path)))
        database.reset();

    for (int attempt = 0; attempt < 3; ++attempt) {
        const bool hasKeptKey = database.has_value();
        try {
            if (!database)
                database.emplace(path, setting("Database", "Password"));
            Store store{*database};
            bringUpToDate(store);
            operation(store);
            return;
        } catch (const Error& error) {
            if (error.fault() != Fault::DamagedFile)
                return;
            database.reset();
            // A kept key also fails when another workstation has made the file anew.
            if (!hasKeptKey)
                QFile::remove(path);
        }
    }
}

} // namespace

QStringList candidates(const Line& typed, bool andTyped) {
    QStringList found;
    withStore([&](Store& store) {
        found.clear();
        const QString start = folded(typed.text);
        const auto lines = store.select(EH_DATA::key_line, typed.section, typed.control, "");
        for (const StoredLine& row : lines.where(EH_DATA::line >= start)) {
            if (found.size() == mostCandidates || !folded(row.line).startsWith(start))
                break;
            const bool isTyped = row.line.size() == typed.text.size();
            if ((!isTyped || andTyped) && row.line.startsWith(typed.text, Qt::CaseInsensitive))
                found << row.line;
        }
    });
    return found;
}

void add(const std::vector<Line>& lines) {
    if (lines.empty())
        return;
    withStore([&](Store& store) {
        Transaction transaction{store};
        for (const Line& line : lines)
            insertNew(store, line);
        transaction.commit();
    });
}

void remove(const Line& line) {
    withStore([&](Store& store) { storedAs(store, line).remove(); });
}

} // namespace varenso::history_file
