/*
 * Runs Python scripts as child processes and deals with them through a port and a folder. `Peer`
 * starts the script and learns its port from the first line of output; the derived servers then
 * point accounts and settings at that port. What a server got is read back from files in its
 * folder on each call, so a later call can return more than an earlier one.
 */
#include "support/servers.h"

#include "core/lookups.h"
#include "support/sandbox.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace varenso {
namespace {

constexpr auto loopback = "127.0.0.1";
constexpr auto ftpUser = "versoes";
// Holds characters that separate the parts of a URL, so a client that puts it into one must escape
// them.
constexpr auto ftpPassword = "p@ss:word/1";

QString wordFor(MailSecurity security) {
    return security == MailSecurity::None ? "plain" : security == MailSecurity::StartTls ? "starttls" : "tls";
}

void addPart(ReceivedMail& mail, const QJsonValue& json) {
    // The angle brackets around a content id are dropped, which leaves the bare form that a `cid:`
    // reference uses.
    const MailAttachment part{.name = json["name"].toString(),
                              .type = json["type"].toString(),
                              .content = QByteArray::fromBase64(json["content"].toString().toLatin1()),
                              .description = json["description"].toString(),
                              .contentId = json["id"].toString().remove(u'<').remove(u'>')};
    // The disposition is tested first, so an attached text file does not replace the body. Among
    // inline parts of the same text type the last one wins, and any other inline type counts as a
    // picture.
    if (json["disposition"] == "attachment")
        mail.attachments.push_back(part);
    else if (part.type == "text/plain")
        mail.text = QString::fromUtf8(part.content);
    else if (part.type == "text/html")
        mail.html = QString::fromUtf8(part.content);
    else
        mail.pictures.push_back(part);
}

// A mail is a pair of files with one stem: the parsed fields in `.json` and the raw message in
// `.eml`.
ReceivedMail readMail(const QString& stem) {
    const auto json = QJsonDocument::fromJson(readFile(stem + ".json"));
    ReceivedMail mail{.sender = json["sender"].toString(),
                      .recipients = json["recipients"].toVariant().toStringList(),
                      .greeting = json["greeting"].toString(),
                      .connection = json["connection"].toInt(),
                      .encrypted = json["encrypted"].toBool(),
                      .layout = json["layout"].toString(),
                      .eml = readFile(stem + ".eml")};
    for (const QString& name : json["headers"].toObject().keys())
        mail.headers[name] = json["headers"][name].toString();
    for (const QJsonValue part : json["parts"].toArray())
        addPart(mail, part);
    return mail;
}

} // namespace

Peer::Peer(const QString& script, const QStringList& arguments) {
    const QString scriptPath = testFile("support/peers/" + script);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's own Python: another one on the PATH would not see the packages.
    process_.start("/usr/bin/python3", QStringList{"-I", scriptPath, folder_.path()} + arguments);
    // Output may arrive in pieces, so this waits for a whole line. The script's exit, or 60
    // seconds without output, ends the loop; a missing or non-numeric line then gives port 0 and
    // the exception.
    while (!process_.canReadLine() && process_.waitForReadyRead(60'000)) {
    }
    port_ = process_.readLine().trimmed().toInt();
    if (port_ == 0)
        throw std::runtime_error{script.toStdString() + " did not start"};
}

Peer::~Peer() {
    process_.kill();
    // Waits for the process to end, because its folder is removed with the members after this
    // body.
    process_.waitForFinished();
}

SmtpServer::SmtpServer(MailSecurity security, const QString& user, const QString& password)
    : Peer{"smtp_server.py", {wordFor(security), user, password}},
      // It is the sender's provider that makes the mailer start with TLS.
      account_{.server = loopback,
               .address =
                   security == MailSecurity::ImplicitTls ? "agencia@gmail.example" : "agencia@example.org",
               .user = user,
               .password = password,
               .tls = security != MailSecurity::None} {
    // The account names only the host, so the port reaches the mailer through the settings. The
    // base class has already started the server, which makes `port()` valid here.
    setSetting("Mail", "Port", QString::number(port()));
    setSetting("Mail", "TrustedCertificate", path("certificate.pem"));
}

std::vector<ReceivedMail> SmtpServer::received() const {
    std::vector<ReceivedMail> mails;
    // Sorting by name gives the order of arrival, so the script's file names must sort that way.
    // They also supply the stem for `readMail`.
    for (const QFileInfo& file : QDir{path(".")}.entryInfoList({"*.json"}, QDir::Files, QDir::Name))
        mails.push_back(readMail(path(file.baseName())));
    return mails;
}

void mailThrough(const SmtpServer& server, Store& store) {
    const MailAccount& account = server.account();
    // Starts from the stored record, so the fields not set here keep their values. The choice of
    // TLS goes into `modem_paridade` as "1" or "0".
    Usuario usuario = agency(store);
    usuario.smtp = account.server;
    usuario.seu_email = account.address;
    usuario.nome_usuario = account.user;
    usuario.senha_usuario = account.password;
    usuario.modem_paridade = account.tls ? "1" : "0";
    store.update(usuario);
}

FtpServer::FtpServer(bool offersTls)
    : Peer{"ftp_server.py", {ftpUser, ftpPassword, offersTls ? "tls" : "plain"}} {}

void FtpServer::publish(const QString& name, const QByteArray& content) const {
    // Creates the folders above the file, so a nested name can be published directly.
    QDir{}.mkpath(QFileInfo{path(name)}.path());
    writeFile(path(name), content);
}

FtpSite FtpServer::site(const QString& folder) const {
    // The port travels inside `host`, after a colon.
    return {.host = QString{"%1:%2"}.arg(loopback).arg(port()),
            .user = ftpUser,
            .password = ftpPassword,
            .trustedCertificate = path("certificate.pem"),
            .folder = folder};
}

QStringList FtpServer::commands() const {
    // The log has one command to a line; skipping empty parts drops the one after the final line
    // break.
    return QString::fromLatin1(readFile(path("commands.log"))).split(u'\n', Qt::SkipEmptyParts);
}

void checkUpdatesAt(const FtpServer& server) {
    // The folder is left empty because only the host, the login and the certificate are copied to
    // the settings.
    const FtpSite site = server.site({});
    setSetting("Updates", "Host", site.host);
    setSetting("Updates", "User", site.user);
    setSetting("Updates", "Password", site.password);
    setSetting("Updates", "TrustedCertificate", site.trustedCertificate);
}

} // namespace varenso
