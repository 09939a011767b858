#include "services/ftp.h"

#include "services/transfer.h"

#include <QDir>
#include <QSaveFile>

namespace varenso {
namespace {

std::size_t onData(char* bytes, std::size_t, std::size_t count, void* file) {
    const qint64 written = static_cast<QSaveFile*>(file)->write(bytes, static_cast<qint64>(count));
    return written < 0 ? 0 : static_cast<std::size_t>(written);
}

QUrl urlOf(const FtpSite& site, const QString& name) {
    QUrl url;
    url.setScheme("ftp");
    // A name and a port, never a login: an authority with "user:password@" would send that password
    // whether or not the server offers TLS.
    if (const QString host = site.host.trimmed(); !host.contains(u'@'))
        url.setAuthority(host);
    url.setPath(QDir::cleanPath(u'/' + site.folder + u'/' + name));
    return url;
}

} // namespace

bool fetchTextFile(const FtpSite& site, const QString& name, const QString& target,
                   const Progress& progress) {
    const QUrl url = urlOf(site, name);
    QSaveFile file{target};
    if (url.host().isEmpty() || !file.open(QFile::WriteOnly))
        return false;

    Transfer transfer{site.patience};
    transfer.set(CURLOPT_URL, url);
    if (!site.user.isEmpty()) {
        transfer.set(CURLOPT_USERNAME, site.user);
        transfer.set(CURLOPT_PASSWORD, site.password);
    }
    // Explicit FTPS for the login and the file, with the certificate checked; the anonymous login has no
    // secret to keep, and takes TLS wherever it is offered.
    transfer.set(CURLOPT_USE_SSL, long{site.user.isEmpty() ? CURLUSESSL_TRY : CURLUSESSL_ALL});
    if (!site.trustedCertificate.isEmpty())
        transfer.trustOnly(site.trustedCertificate);
    transfer.set(CURLOPT_TRANSFERTEXT, 1L);
    transfer.set(CURLOPT_WRITEFUNCTION, &onData);
    transfer.set(CURLOPT_WRITEDATA, &file);
    return transfer.run(progress) == CURLE_OK && file.commit();
}

} // namespace varenso
