#include "bench/scratch_folder.h"

#include "base/settings.h"
#include "bench/benchmark.h"
#include "core/dictionary.h"

namespace varenso::bench {
namespace {

Database open(const QTemporaryDir& folder) {
    Database database{folder.filePath("VARENSO.DB"), setting("Database", "Password")};
    Store store{database};
    for (const Table* table : dataFolderTables())
        if (store.check(*table) == Layout::Missing)
            store.create(*table);
    return database;
}

/// The database file of a sample agency.
QString master(SampleSize size) {
    struct Master {
        QTemporaryDir folder;
        QString file;
    };
    static std::map<std::pair<int, int>, Master> masters;
    Master& master = masters[{size.properties, size.years}];
    if (master.file.isEmpty()) {
        Store store{open(master.folder)};
        writeSampleAgency(store, size);
        master.file = store.database().path();
    }
    return master.file;
}

Database openCopy(const QString& file, const QTemporaryDir& folder) {
    require(QFile::copy(file, folder.filePath(QFileInfo{file}.fileName())), "room for a copy of the sample");
    return open(folder);
}

} // namespace

ScratchFolder::ScratchFolder() : database{open(folder)} {}

ScratchFolder::ScratchFolder(SampleSize size) : database{openCopy(master(size), folder)} {}

} // namespace varenso::bench
