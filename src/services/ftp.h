#pragma once

#include "base/progress.h"

#include <QString>

#include <chrono>

namespace varenso {

struct FtpSite {
    /// "name" or "name:port". When it is blank nothing is contacted.
    QString host;
    QString user;
    QString password;
    /// Below the folder in which the login starts.
    QString folder;
    std::chrono::seconds patience{30};
};

/// Copies the site's text file `name` to `target`. It blocks, so call it on a worker thread; it throws
/// `Cancelled` when the user cancels. False on any failure, and `target` is then as it was.
[[nodiscard]] bool fetchTextFile(const FtpSite& site, const QString& name, const QString& target,
                                 const Progress& progress);

} // namespace varenso
