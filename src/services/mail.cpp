#include "services/mail.h"

#include "base/folders.h"
#include "base/settings.h"
#include "core/tables/agency.h"
#include "services/mail_message.h"
#include "services/transfer.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace varenso {
namespace {

constexpr int submissionPort = 587;
constexpr int implicitTlsPort = 465;

bool providerWantsImplicitTls(const QString& address) {
    return address.contains("yahoo") || (address.contains("gmail") && !address.contains("hotmail"));
}

QUrl urlOf(const MailAccount& account, MailRoute route) {
    static const QRegularExpression hostName{R"(\A[A-Za-z0-9._-]+\z)"};
    const QString server = account.server.trimmed();
    if (server.isEmpty())
        throw MailFault::NoServer;
    if (!server.contains(hostName))
        throw MailFault::BadServerName;

    QUrl url;
    url.setScheme(route.security == MailSecurity::ImplicitTls ? "smtps" : "smtp");
    url.setHost(server);
    url.setPort(route.port);
    if (account.domain.contains(hostName))
        url.setPath(u'/' + account.domain);
    return url;
}

bool isRefusal(long reply) {
    constexpr long firstRefusal = 400;
    return reply >= firstRefusal;
}

MailFault faultOf(CURLcode result, long lastReply) {
    switch (result) {
    case CURLE_OK: return MailFault::None;
    case CURLE_URL_MALFORMAT: return MailFault::BadServerName;
    case CURLE_COULDNT_RESOLVE_HOST: return MailFault::ServerNotFound;
    case CURLE_OPERATION_TIMEDOUT: return MailFault::TimedOut;
    case CURLE_COULDNT_CONNECT:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_PEER_FAILED_VERIFICATION: return MailFault::CannotConnect;
    case CURLE_LOGIN_DENIED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_WEIRD_SERVER_REPLY: return MailFault::RefusedByServer;
    case CURLE_SEND_ERROR: return isRefusal(lastReply) ? MailFault::RefusedByServer : MailFault::WriteFailed;
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING: return MailFault::ConnectionClosed;
    default: return MailFault::Internal;
    }
}

/// What the clerk or the agency's provider can act on; libcurl's own words go to the log.
QString causeOf(CURLcode result, const QString& reason, const QString& server, MailRoute route) {
    switch (result) {
    case CURLE_COULDNT_CONNECT:
        return QString{"O servidor %1 não atende na porta %2."}.arg(server.trimmed()).arg(route.port);
    case CURLE_USE_SSL_FAILED:
        return "O servidor não oferece conexão segura (STARTTLS): a senha não foi enviada.";
    case CURLE_SSL_CONNECT_ERROR:
        return QString{
            "A conexão segura falhou na porta %1: veja se o servidor usa TLS implícito ou STARTTLS."}
            .arg(route.port);
    case CURLE_SSL_CACERT_BADFILE: return "O arquivo de certificado confiável não pôde ser lido.";
    case CURLE_PEER_FAILED_VERIFICATION:
        return reason.contains("name")
                   ? QString{"O certificado do servidor não é do nome %1."}.arg(server.trimmed())
                   : QString{"O certificado do servidor não é confiável."};
    default: return {};
    }
}

/// The log is an aid: a mail does not fail because a line cannot be written. What is no file, and might keep
/// the writer waiting, is never opened; a run refuses such a log before its first mail.
void appendToLog(const QString& path, const QByteArray& line) {
    if (path.isEmpty())
        return;
    if (const QFileInfo info{path}; info.exists() && !info.isFile())
        return;
    QFile log{path};
    if (log.open(QFile::Append))
        log.write(line.trimmed() + "\r\n");
}

int onTalk(CURL*, curl_infotype kind, char* bytes, std::size_t size, void* talking) {
    // Of our own lines only the known commands are shown, so no step of a login can slip through.
    static const QRegularExpression harmless{"^(EHLO |HELO |MAIL FROM:|RCPT TO:|(STARTTLS|DATA|QUIT)\r)"};
    auto& talk = *static_cast<Mailer::Talk*>(talking);
    const QByteArray line{bytes, static_cast<qsizetype>(size)};
    if (kind == CURLINFO_HEADER_IN) {
        // Only the first counts: a refusal ends the mail, and what follows is the goodbye.
        if (talk.refusal.isEmpty() && isRefusal(line.left(3).toLong()))
            talk.refusal = line.trimmed();
        appendToLog(talk.logFile, "< " + line);
    } else if (kind == CURLINFO_HEADER_OUT) {
        appendToLog(talk.logFile, "> " + (QString::fromLatin1(line).contains(harmless) ? line : "***"));
    }
    return 0;
}

const char* textOf(MailFault fault) {
    switch (fault) {
    case MailFault::None: return "Sem erro.";
    case MailFault::ConnectionClosed: return "Fim de arquivo (Socket foi fechado).";
    case MailFault::TimedOut: return "Tempo do Socket expirou aguardando dados.";
    case MailFault::BadCharacter: return "Caracter inválido no endereço do e-mail.";
    case MailFault::BadSubject: return "Caracter inválido no assunto do e-mail.";
    case MailFault::BadSenderName: return "Caracter inválido no nome do remetente do e-mail.";
    case MailFault::BadAttachmentName: return "Caracter inválido no nome ou na descrição do anexo do e-mail.";
    case MailFault::CannotConnect: return "Erro tentando se conectar.";
    case MailFault::NoAddress: return "Endereço de e-mail está vazio.";
    case MailFault::NoSender: return "Argumento 'From:' requerido é nulo.";
    case MailFault::NoAtSign: return "Caracter '@' foi perdido no endereço do e-mail.";
    case MailFault::ServerNotFound: return "Impossível localizar servidor SMTP/POP3.";
    case MailFault::RefusedByServer: return "SMTP retornou error.";
    case MailFault::NoServer: return "Servidor SMTP/POP3 não especifiado.";
    case MailFault::WriteFailed: return "Erro de gravação do Socket.";
    case MailFault::TooManyAtSigns: return "Muitos símbolos '@' no endereço do e-mail.";
    case MailFault::BadServerName: return "Caracteres ilegais no nome do servidor.";
    case MailFault::Internal: break;
    }
    return "Erro da DLL interno.";
}

} // namespace

MailAccount mailAccountOf(const Usuario& agency) {
    return {.server = agency.smtp,
            .address = agency.seu_email,
            .user = agency.nome_usuario,
            .password = agency.senha_usuario,
            // The check box writes "1"; a stored file may hold another value, and any but blank or 0 asks for
            // TLS, so that nothing odd sends the password in the clear.
            .tls = !std::ranges::all_of(agency.modem_paridade.trimmed(), [](QChar c) { return c == u'0'; })};
}

MailRoute routeOf(const MailAccount& account) {
    const bool wantsImplicitTls = account.tls && providerWantsImplicitTls(account.address);
    int port = setting("Mail", "Port").toInt();
    if (port <= 0)
        port = wantsImplicitTls ? implicitTlsPort : submissionPort;
    const bool implicit = port == implicitTlsPort || setting("Mail", "ImplicitTls").trimmed() == "1" ||
                          (wantsImplicitTls && port != submissionPort);
    if (implicit)
        return {port, MailSecurity::ImplicitTls};
    return {port, account.tls ? MailSecurity::StartTls : MailSecurity::None};
}

QString MailResult::text() const {
    const QString text = textOf(fault);
    return cause.isEmpty() ? text : text + u' ' + cause;
}

bool MailResult::refusedAddress() const {
    switch (fault) {
    case MailFault::BadCharacter:
    case MailFault::NoAddress:
    case MailFault::NoAtSign:
    case MailFault::TooManyAtSigns: return true;
    default: return false;
    }
}

bool MailResult::serverSilent() const {
    switch (fault) {
    case MailFault::TimedOut:
    case MailFault::CannotConnect:
    case MailFault::ServerNotFound: return true;
    default: return false;
    }
}

QString MailResult::reason() const {
    return refusedAddress() ? "Endereço recusado: " + text() : "Falha no envio: " + said();
}

Mailer::Mailer(MailAccount account, QString logFile)
    : account_{std::move(account)}, talk_{.logFile = std::move(logFile)} {}

Mailer::~Mailer() = default;

MailResult Mailer::send(const Mail& mail, const Progress& progress,
                        const std::function<void(qint64)>& onBytesSent) {
    try {
        talk_.refusal.clear();
        MailMessage message{mail, mail.from.isEmpty() ? account_.address : mail.from};
        const auto sendOver = [&](Transfer& connection) {
            message.loadInto(connection);
            try {
                return connection.run(progress, onBytesSent);
            } catch (const Cancelled&) {
                // A mail broken off by the user is logged as any other failure; one that had not begun
                // left libcurl nothing to say.
                if (!connection.reason().isEmpty())
                    appendToLog(talk_.logFile, "! " + connection.reason().toUtf8());
                throw;
            }
        };

        // The connection is put back only after a success.
        const bool reused = connection_ != nullptr;
        auto connection = reused ? std::move(connection_) : openConnection();
        CURLcode result = sendOver(*connection);
        // A server may end a connection that lay idle, or that has carried its share of mails. When it
        // has done so before any of this mail went, and without refusing it, the mail goes over a new one.
        if (result != CURLE_OK && reused && connection->bytesSent() == 0 && connection->lastReply() < 500) {
            appendToLog(talk_.logFile, "! " + connection->reason().toUtf8());
            talk_.refusal.clear();
            connection.reset();
            connection = openConnection();
            result = sendOver(*connection);
        }
        if (result != CURLE_OK) {
            appendToLog(talk_.logFile, "! " + connection->reason().toUtf8());
            return {.fault = faultOf(result, connection->lastReply()),
                    .answer = QString::fromUtf8(talk_.refusal),
                    .cause = causeOf(result, connection->reason(), account_.server, routeOf(account_))};
        }
        connection_ = std::move(connection);
        return {};
    } catch (MailFault fault) {
        return {fault};
    }
}

std::unique_ptr<Transfer> Mailer::openConnection() {
    const MailRoute route = routeOf(account_);
    auto connection = std::make_unique<Transfer>(account_.patience);
    connection->finishUploads();
    connection->set(CURLOPT_URL, urlOf(account_, route));
    if (!account_.user.isEmpty()) {
        connection->set(CURLOPT_USERNAME, account_.user);
        connection->set(CURLOPT_PASSWORD, account_.password);
    }
    // Without the TLS switch, STARTTLS is still used where the server offers it; a password goes only over
    // it.
    if (route.security == MailSecurity::StartTls || !account_.user.isEmpty())
        connection->set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    else if (route.security == MailSecurity::None)
        connection->set(CURLOPT_USE_SSL, long{CURLUSESSL_TRY});
    if (const QString trusted = setting("Mail", "TrustedCertificate"); !trusted.isEmpty())
        connection->trustOnly(programFile(trusted));
    // Always heard, for the server's answer to a mail that it refuses.
    connection->set(CURLOPT_DEBUGFUNCTION, &onTalk);
    connection->set(CURLOPT_DEBUGDATA, &talk_);
    connection->set(CURLOPT_VERBOSE, 1L);
    return connection;
}

} // namespace varenso
