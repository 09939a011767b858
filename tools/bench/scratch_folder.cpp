/*
 * Makes temporary data folders, either with empty tables or with a copied sample. A sample is
 * generated on first use and kept in `masters` for later copies.
 */
#include "bench/scratch_folder.h"

#include "bench/benchmark.h"
#include "core/opening.h"

namespace varenso::bench {
namespace {

/// The database file of a sample agency.
QString master(SampleSize size) {
    struct Master {
        QTemporaryDir folder;
        QString file;
    };
    static std::map<std::pair<int, int>, Master> masters;
    Master& master = masters[{size.properties, size.years}];
    if (master.file.isEmpty()) {
        // The store is gone by the end of this block, before the file is copied.
        Store store{openDataFolder(master.folder.path())};
        writeSampleAgency(store, size);
        master.file = store.database().path();
    }
    return master.file;
}

Database openCopy(const QString& file, const QTemporaryDir& folder) {
    require(QFile::copy(file, folder.filePath(QFileInfo{file}.fileName())), "room for a copy of the sample");
    return openDataFolder(folder.path());
}

} // namespace

// `folder` is declared before `database`, so its path exists by now.
ScratchFolder::ScratchFolder() : database{openDataFolder(folder.path())} {}

ScratchFolder::ScratchFolder(SampleSize size) : database{openCopy(master(size), folder)} {}

} // namespace varenso::bench
