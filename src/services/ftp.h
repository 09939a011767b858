#pragma once

#include "base/progress.h"

#include <QString>

#include <chrono>

namespace varenso {

struct FtpSite {
    /// "name" or "name:port". When it is blank nothing is contacted.
    QString host;
    /// With a user, the login goes only over TLS, and a server that offers none is not logged in to.
    QString user;
    QString password;
    /// A PEM file with the server's certificate, or its authority's, in place of the system's authorities.
    QString trustedCertificate;
    /// Below the folder in which the login starts.
    QString folder;
    std::chrono::seconds patience{30};
};

/// Copies the site's text file `name` to `target`. It blocks, so call it on a worker thread; it throws
/// `Cancelled` when the user cancels. False on any failure, and `target` is then as it was.
[[nodiscard]] bool fetchTextFile(const FtpSite& site, const QString& name, const QString& target,
                                 const Progress& progress);

} // namespace varenso
