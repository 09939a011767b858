#pragma once

#include "core/message.h"

namespace varenso {

/// The data folder that the program works on. Paths are read by `programFile`, so ".\DADOS" lies in the
/// program folder. It shows nothing itself: start-up and the folder list show its messages.
class DataPathClass {
public:
    static const Message askToCreate;
    /// The program ends after it.
    static const Message notFound;
    static const Message notCreated;
    /// Where the desktop has no drive letters to map.
    static const Message noDriveMapping;
    static constexpr const char* selectPathTitle = "Select path";

    /// Until one is set, the data folder is the program folder.
    void SetPath(const QString& path) { path_ = path; }
    /// The path as it was set, with a separator at its end, for showing.
    QString GetPath() const;
    /// The absolute path, for opening.
    QString folder() const;
    /// What messages call a table of this folder.
    QString fileOf(const QString& tableName) const;

    bool Accepted() const { return accepted_; }
    void Accept() { accepted_ = true; }
    void ClearAccepted() { accepted_ = false; }

    /// Creates the folder, without asking, should it have vanished. False calls for `notFound`.
    [[nodiscard]] bool ensureFolder() const { return CreatePath(path_); }

    /// Whether this workstation has opened a database in the folder, under this path or another that leads
    /// there. A folder that held one and is found without it is most likely the mount point of a share that
    /// is not mounted, not a new agency. The program folder keeps it, in its database and in varenso.INI,
    /// since the folder itself cannot say so once it is empty; either place is enough, and what varenso.INI
    /// alone remembers is taken into the database.
    static bool heldDatabase(const QString& folder);
    /// Writes both places. Throws `Error` when either cannot be written.
    static void rememberDatabase(const QString& folder);

    /// A folder that cannot be looked into counts as existing.
    static bool PathExists(const QString& path);
    /// Creates every missing level. True when the folder exists afterwards.
    [[nodiscard]] static bool CreatePath(const QString& path);
    /// "./DADOS" for a folder inside the program folder; any other path unchanged.
    static QString RelativePath(const QString& path);

private:
    QString path_;
    bool accepted_ = false;
};

} // namespace varenso
