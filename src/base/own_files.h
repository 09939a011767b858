#pragma once

#include <QString>

// The files that the program keeps for itself: a writer that takes its name from the operator, or from a
// folder that others may fill, must never replace one. A name is matched without regard to case, through its
// links, and by the file's identity, so that a hard link is caught too.

namespace varenso {

/// Which of the program's own files a writer may replace. Most writers may replace none.
enum class OwnFiles {
    None,
    /// The INI files of the installation and of the user, for the program's own settings.
    Settings,
    /// The letter and contract models, for their editor.
    Models,
};

/// Throws, with the path and in plain words, when `path` is one of the program's own files that `mayReplace`
/// does not cover: any data folder's `VARENSO.DB`, `PROGRAMA.DB` and every database that is open, with their
/// journals; `Settings.ini` and the other settings, the slips' and cheques' position files; the letter and
/// contract models; and the program's executable, the programs installed beside it, its libraries and its
/// scripts. The path need not exist: a journal that a writer made would be rolled back into the database.
void refuseProgramFile(const QString& path, OwnFiles mayReplace = OwnFiles::None);

/// While it lives, the database at `path` and its journal are among the program's own files.
class KeptFromWriters {
public:
    explicit KeptFromWriters(QString path);
    ~KeptFromWriters();
    KeptFromWriters(const KeptFromWriters&) = delete;
    KeptFromWriters& operator=(const KeptFromWriters&) = delete;

private:
    QString path_;
};

} // namespace varenso
