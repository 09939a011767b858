#pragma once

#include "services/ftp.h"
#include "services/mail.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

// Real servers on loopback, each alive as long as its object.

namespace varenso {

/// A script of tests/support/peers, running with a folder of its own.
class Peer {
public:
    Peer(const QString& script, const QStringList& arguments);
    ~Peer();

    int port() const { return port_; }
    QString path(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QProcess process_;
    int port_ = 0;
};

/// A mail as the server got it, taken apart by a MIME parser that is not ours.
struct ReceivedMail {
    QString sender;
    QStringList recipients;
    QString greeting;
    /// The same for mails that came over one connection.
    int connection = 0;
    bool encrypted = false;
    /// Decoded.
    QMap<QString, QString> headers;
    /// "mixed(text/plain application/pdf)"
    QString layout;
    QString text;
    QString html;
    std::vector<MailAttachment> pictures;
    std::vector<MailAttachment> attachments;
    /// The whole message, as a .eml file holds it.
    QByteArray eml;
};

/// It points the mail settings of the current program folder at itself, so make it after the `Sandbox`.
///
/// Some recipients make trouble: "refuse...@" is refused, for "drop...@" the connection breaks after the
/// data, for "stall...@" the answer never comes, after a mail to "close...@" the server ends the
/// connection, as it would one that lay idle, and after a mail to "quit...@" it goes down. For "hold...@"
/// the server leaves the file "holding" in its folder and never answers the recipient, and for "slow...@"
/// it leaves "waiting" once it has the whole mail, and answers only once the test leaves "answer" there.
class SmtpServer : public Peer {
public:
    /// With a blank `user` it asks for no login.
    explicit SmtpServer(MailSecurity security = MailSecurity::StartTls, const QString& user = "agencia",
                        const QString& password = "s3nha secreta");

    /// An account that can send through it.
    const MailAccount& account() const { return account_; }
    /// In order of arrival.
    std::vector<ReceivedMail> received() const;

private:
    MailAccount account_;
};

class Store;

/// Enters the server's account in the agency's record.
void mailThrough(const SmtpServer& server, Store& store);

/// Offers explicit TLS, with a certificate that `site` and `checkUpdatesAt` trust, unless told otherwise.
class FtpServer : public Peer {
public:
    explicit FtpServer(bool offersTls = true);

    /// Puts a file on the server: "public_html/KVT/VERSOES.INI".
    void publish(const QString& name, const QByteArray& content) const;
    FtpSite site(const QString& folder) const;
    /// The name of each command that it got, in order: "USER", "PASS" and so on.
    QStringList commands() const;
};

/// Points the update check of the current program folder at the server.
void checkUpdatesAt(const FtpServer& server);

} // namespace varenso
