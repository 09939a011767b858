#pragma once

#include "base/progress.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace varenso {

class Transfer;
struct Usuario;

/// The agency's mailbox at its provider.
struct MailAccount {
    QString server;
    /// The sender, and where replies go.
    QString address;
    /// When it is blank there is no login.
    QString user;
    QString password;
    bool tls = false;
    /// The name with which we greet the server; this computer's when blank.
    QString domain;
    std::chrono::seconds patience{30};
};

/// As the agency's record gives it.
MailAccount mailAccountOf(const Usuario& agency);

/// `None` still asks for STARTTLS where the server offers it, and logs in only over TLS: without it the
/// mailer refuses to send the password.
enum class MailSecurity { None, StartTls, ImplicitTls };

struct MailRoute {
    int port;
    MailSecurity security;

    bool operator==(const MailRoute&) const = default;
};

/// Port 587, except for the providers that want TLS on 465. The setting [Mail] Port replaces the port, and
/// [Mail] ImplicitTls 1 says that the server speaks TLS from the first byte on it, as it always does on 465.
MailRoute routeOf(const MailAccount& account);

struct MailAttachment {
    QString name;
    /// "application/pdf"
    QString type;
    QByteArray content;
    QString description;
    /// For a picture of the HTML body, which calls it "cid:" + this.
    QString contentId;
};

struct Mail {
    /// One address, or several separated by ";", each with or without angle brackets.
    QString to;
    QString subject;
    /// Either body may be empty. Every kind of line end goes out as CR LF.
    QString text;
    QString html;
    std::vector<MailAttachment> pictures;
    std::vector<MailAttachment> attachments;
    /// Replaces the account's address.
    QString from;
    QString fromName;
    /// The header X-Mailer.
    QString mailer;
};

/// Why a mail did not go. The clerk sees these numbers.
enum class MailFault {
    None = 0,
    ConnectionClosed = -1,
    TimedOut = -8,
    BadCharacter = -32,
    /// A line break or another control character in the subject, which would end its header.
    BadSubject = -33,
    /// The same in the sender's name, which the From header and the X-Mailer show.
    BadSenderName = -34,
    /// The same in an attachment's or a picture's name or description.
    BadAttachmentName = -35,
    CannotConnect = -36,
    NoAddress = -37,
    NoSender = -38,
    NoAtSign = -39,
    ServerNotFound = -46,
    RefusedByServer = -49,
    NoServer = -50,
    WriteFailed = -52,
    TooManyAtSigns = -53,
    BadServerName = -56,
    Internal = -99,
};

struct [[nodiscard]] MailResult {
    MailFault fault = MailFault::None;
    /// The server's own words when it refused the mail: "550 5.1.1 No such user".
    QString answer;
    /// Why the connection failed, in the clerk's words: the certificate, the name or the port. Often blank.
    QString cause;

    bool sent() const { return fault == MailFault::None; }
    int number() const { return static_cast<int>(fault); }
    /// The fault in the clerk's words, followed by its cause.
    QString text() const;
    /// The server's own words when it gave them, else the clerk's.
    QString said() const { return answer.isEmpty() ? text() : answer; }
    /// Whether the mail was refused before it went, for what its addresses hold.
    bool refusedAddress() const;
    /// Whether the server could not be reached, or stopped answering, so that the next mail would fare the
    /// same. A connection that broke during a mail is opened again for the next.
    bool serverSilent() const;
    /// Why the mail did not go, as a list of those not served gives it: "Endereço recusado: ..." or
    /// "Falha no envio: 550 No such user".
    QString reason() const;
};

/// Sends mails over one connection, which it opens when needed and opens again after any failure, or when
/// the server has ended it between two mails.
///
/// With TLS the server's certificate is always verified: against the system's authorities, or against the
/// file that the setting [Mail] TrustedCertificate names. Sending blocks, so do it on a worker thread; one
/// thread at a time may use a mailer.
class Mailer {
public:
    /// With a `logFile`, the talk with the server is appended to it, without the login and the mails. A log
    /// that is no file gets nothing: a run is to refuse it before its first mail.
    explicit Mailer(MailAccount account, QString logFile = {});
    ~Mailer();
    Q_DISABLE_COPY_MOVE(Mailer)

    /// A mail goes to all of its addresses or to none. Throws `Cancelled` when the user cancels before the
    /// whole mail has gone; after that the server's answer decides, as it may deliver the mail.
    MailResult send(const Mail& mail, const Progress& progress,
                    const std::function<void(qint64)>& onBytesSent = {});

    /// What the server says and what we say to it, as it goes.
    struct Talk {
        QString logFile;
        /// The server's first answer that refused something, in the mail being sent.
        QByteArray refusal;
    };

private:
    std::unique_ptr<Transfer> openConnection();

    MailAccount account_;
    Talk talk_;
    std::unique_ptr<Transfer> connection_;
};

} // namespace varenso
