#pragma once

#include "sample/sample_agency.h"
#include "store/store.h"

#include <QTemporaryDir>

namespace varenso::bench {

/// A throw-away data folder on disk, with every table.
struct ScratchFolder {
    /// The tables are empty.
    ScratchFolder();
    /// They hold a sample agency. Each size is generated once in a run, and then copied.
    explicit ScratchFolder(SampleSize size);

    QTemporaryDir folder;
    Database database;
    Store store{database};
};

} // namespace varenso::bench
