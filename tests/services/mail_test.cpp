/*
 * Drives a Mailer against an SMTP server run by the test and checks both ends: the MailResult the
 * caller gets and the mails the server took. The server hands out the account that reaches it; a
 * test changes a field of that account if need be, builds a Mailer and sends. Settings written
 * with setSetting sway the route and the trust, so they must be in place before the send they are
 * meant for. Recipients such as drop@ or stall@ make the server misbehave on cue, and files under
 * its path let the last test keep in step with it.
 */
#include "core/tables/agency.h"
#include "support/sandbox.h"
#include "support/servers.h"

namespace varenso {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using enum MailSecurity;

struct Mailing : testing::Test {
    MailFault send(Mailer& mailer, const QString& to) {
        return mailer.send({.to = to, .subject = "Teste", .text = "Olá"}, progress).fault;
    }
    // The Mailer lives for this one mail, so no connection or login is carried over from an
    // earlier send.
    MailFault sendOnce(const MailAccount& account) {
        Mailer mailer{account};
        return send(mailer, "ana@example.org");
    }

    Sandbox sandbox;
    Progress progress;
};

TEST_F(Mailing, ChoosesPortAndSecurity) {
    const struct {
        const char* address;
        bool tls;
        const char* portSetting;
        MailRoute route;
    } cases[] = {
        {"a@gmail.com", false, "", {587, MailSecurity::None}},
        {"a@gmail.com", true, "", {465, ImplicitTls}},
        {"a@yahoo.com.br", true, "", {465, ImplicitTls}},
        {"gmail@hotmail.com", true, "", {587, StartTls}},
        {"a@GMAIL.com", true, "", {587, StartTls}},
        {"a@example.org", true, "465", {465, ImplicitTls}},
        {"a@gmail.com", true, "587", {587, StartTls}},
        {"a@example.org", false, "465", {465, ImplicitTls}},
    };
    for (const auto& [address, tls, portSetting, route] : cases) {
        // Set anew in each round, since a port left over from the row before would override the
        // domain.
        setSetting("Mail", "Port", portSetting);
        EXPECT_EQ(routeOf({.address = address, .tls = tls}), route) << address << ' ' << portSetting;
    }
    setSetting("Mail", "Port", "2465");
    EXPECT_EQ(routeOf({.address = "a@example.org", .tls = true}), (MailRoute{2465, StartTls}));
    setSetting("Mail", "ImplicitTls", "1");
    EXPECT_EQ(routeOf({.address = "a@example.org", .tls = true}), (MailRoute{2465, ImplicitTls}));
    // The switch is stored as text. Zeros mean off, with or without blanks around them, while "2"
    // and "S" mean on just as "1" does.
    for (const auto& [stored, tls] :
         {std::pair{"1", true}, {"2", true}, {"S", true}, {" 0 ", false}, {"00", false}, {"", false}})
        EXPECT_EQ(mailAccountOf(Usuario{.modem_paridade = stored}).tls, tls) << stored;
}

TEST_F(Mailing, LogsInOnceUnderEverySecurityAndLogsNoSecret) {
    // Without the TLS switch, a server that offers STARTTLS still gets it.
    for (const auto [security, tlsSwitch] :
         {std::pair{StartTls, false}, {StartTls, true}, {ImplicitTls, true}}) {
        const SmtpServer server{security};
        MailAccount account = server.account();
        account.tls = tlsSwitch;
        Mailer mailer{account, sandbox.path("program/log.txt")};
        EXPECT_EQ(send(mailer, "ana@example.org"), MailFault::None);
        EXPECT_EQ(send(mailer, "bia@example.org"), MailFault::None);

        const auto mails = server.received();
        ASSERT_EQ(mails.size(), 2);
        EXPECT_THAT(mails[1].recipients, ElementsAre("bia@example.org"));
        // One connection for both mails shows that one login served both.
        EXPECT_EQ(mails[0].connection, mails[1].connection);
        EXPECT_TRUE(mails[0].encrypted);
    }
    // Login data crosses the wire in base64, so a plain search of the log would miss it. Each word
    // is searched as it stands and decoded; fromBase64 skips characters outside its alphabet, such
    // as a trailing carriage return.
    const QByteArray log = readFile(sandbox.path("program/log.txt"));
    EXPECT_TRUE(log.contains("> RCPT TO:<bia@example.org>\r\n< 250 OK"));
    for (const QByteArray& line : log.split('\n'))
        for (const QByteArray& word : line.split(' '))
            EXPECT_FALSE(word.contains("s3nha") || QByteArray::fromBase64(word).contains("s3nha"));
}

TEST_F(Mailing, EveryPartArrivesAsItWasGiven) {
    const SmtpServer server{StartTls};
    // 7 has no factor in common with 256, so each run of 256 bytes holds every byte value once: 0,
    // 7, 14 and so on to 252, then 3. Zero bytes, bare line ends and bytes above 127 must all
    // survive the transfer.
    QByteArray binary;
    for (int i = 0; i < 200'000; ++i)
        binary += static_cast<char>(i * 7);
    const QString longAddress = QString{55, u'a'} + "@imobiliaria.example.org";
    // The recipients mix stray blanks, a quoted name with a comma, an address in brackets without
    // a name, and a closing semicolon that must not count as an empty recipient. The text has a
    // line with just a dot, which SMTP reads as the end of the mail unless it is escaped. The 2000
    // accented letters make 4000 bytes without a break, far more than one mail line may hold.
    const Mail mail{.to = " ana@example.org; \"Zé, o dono\" <ze@example.org>;<" + longAddress + ">;",
                    .subject = "Prestação de Contas ao Cliente – çãõçãõçãõçãõçãõçãõçãõçãõçãõçãõçãõçãõ",
                    .text = "Período\r.\nfim \r\n\r\r",
                    .html = "<img src=\"cid:message-root.1\">" + QString{2000, u'é'},
                    .pictures = {{.name = "QRCODE.BMP",
                                  .type = "image/bmp",
                                  .content = "BM",
                                  .contentId = "message-root.1"}},
                    .attachments = {{.name = "BOL \"1\".PDF",
                                     .type = "application/pdf",
                                     .content = binary,
                                     .description = "BOLETO"}},
                    .from = "contas@example.org",
                    .fromName = "Imóveis & Cia, Ltda.",
                    .mailer = "Imóveis"};
    MailAccount account = server.account();
    account.domain = "example.org";
    qint64 bytesSent = 0;

    ASSERT_TRUE(Mailer{account}.send(mail, progress, [&](qint64 bytes) { bytesSent = bytes; }).sent());

    const ReceivedMail got = server.received().at(0);
    EXPECT_EQ(got.greeting, "example.org");
    EXPECT_EQ(got.sender, "contas@example.org");
    EXPECT_THAT(got.recipients, ElementsAre("ana@example.org", "ze@example.org", longAddress));
    // Semicolons become commas, and the name keeps its quotes, for without them its own comma
    // would split the entry in two.
    EXPECT_EQ(got.headers["To"], "ana@example.org, \"Zé, o dono\" <ze@example.org>, " + longAddress);
    EXPECT_EQ(got.headers["From"], "\"Imóveis & Cia, Ltda.\" <contas@example.org>");
    EXPECT_EQ(got.headers["Subject"], mail.subject);
    EXPECT_EQ(got.headers["X-Mailer"], mail.mailer);
    EXPECT_TRUE(got.headers["Date"].contains("26 Dec 2026 10:30"));
    // The picture sits beside the HTML that links to it by cid, and the two together are one
    // alternative to the plain text. The attachment stays outside, at the top level.
    EXPECT_EQ(got.layout, "mixed(alternative(text/plain related(text/html image/bmp)) application/pdf)");
    // Each of the five line ends, whether CR, LF or CRLF, arrives as one CRLF, and the blank after
    // "fim" is kept.
    EXPECT_EQ(got.text, "Período\r\n.\r\nfim \r\n\r\n\r\n");
    EXPECT_EQ(got.html, mail.html);
    EXPECT_EQ(got.pictures.at(0).contentId, "message-root.1");
    EXPECT_EQ(got.attachments.at(0).name, "BOL \"1\".PDF");
    EXPECT_EQ(got.attachments.at(0).description, "BOLETO");
    // Compared inside EXPECT_TRUE so that a mismatch does not print 200,000 bytes.
    EXPECT_TRUE(got.attachments.at(0).content == binary);
    // The last value the callback reported is a total for the mail. In base64, 3 bytes become 4,
    // so the attachment alone would come to 266,668.
    EXPECT_GT(bytesSent, binary.size());
}

TEST_F(Mailing, RefusesWhatCouldForgeAHeader) {
    const SmtpServer server{MailSecurity::None, ""};
    Mailer mailer{server.account()};
    // A line feed after the semicolon is a BadCharacter, although a merely blank entry is skipped,
    // and " ; " is NoAddress. The case with > would close the address early and add a parameter to
    // the RCPT command. One bad entry refuses the whole mail, as the address without an @ shows,
    // and DEL (0x7f) is refused like the line ends.
    const std::pair<Mail, MailFault> cases[] = {
        {{.to = "ana@example.org\r\nBcc: x"}, MailFault::BadCharacter},
        {{.to = "ana@example.org;\n"}, MailFault::BadCharacter},
        {{.to = "ana@example.org> NOTIFY=NEVER"}, MailFault::BadCharacter},
        {{.to = "ana@example.org", .subject = "a\nBcc: x"}, MailFault::BadSubject},
        {{.to = "ana@example.org", .subject = "PIX\r"}, MailFault::BadSubject},
        {{.to = "ana@example.org", .fromName = "a\rb"}, MailFault::BadSenderName},
        {{.to = "ana@example.org", .mailer = "Sol\nBcc: x"}, MailFault::BadSenderName},
        {{.to = "ana@example.org", .attachments = {{.name = "a\nb"}}}, MailFault::BadAttachmentName},
        {{.to = "ana@example.org", .attachments = {{.name = "a", .description = "\x7f"}}},
         MailFault::BadAttachmentName},
        {{.to = "ana@example.org", .html = "<p>", .pictures = {{.name = "fundo\r.jpg"}}},
         MailFault::BadAttachmentName},
        {{.to = " ; "}, MailFault::NoAddress},
        {{.to = "ana@example.org;bia"}, MailFault::NoAtSign},
        {{.to = "ana@example.org <bia@example.org>"}, MailFault::TooManyAtSigns},
    };
    for (const auto& [mail, fault] : cases)
        EXPECT_EQ(mailer.send(mail, progress).fault, fault) << mail.to.toStdString();
    // The same Mailer still works after the refusals, and the count of 1 shows that none of the
    // refused mails reached the server.
    EXPECT_EQ(send(mailer, "ana@example.org"), MailFault::None);
    EXPECT_EQ(server.received().size(), 1);

    // Each names the text at fault, and none is taken for a refused address.
    const std::tuple<Mail, int, QString> named[] = {
        {{.to = "ana@example.org", .subject = "Dados\r\nBcc: x"},
         -33,
         "Caracter inválido no assunto do e-mail."},
        {{.to = "ana@example.org", .fromName = "Sol\n"},
         -34,
         "Caracter inválido no nome do remetente do e-mail."},
        {{.to = "ana@example.org", .attachments = {{.name = "a\nb"}}},
         -35,
         "Caracter inválido no nome ou na descrição do anexo do e-mail."},
    };
    for (const auto& [mail, number, text] : named) {
        const MailResult result = mailer.send(mail, progress);
        EXPECT_EQ(std::tuple(result.number(), result.text(), result.refusedAddress()),
                  std::tuple(number, text, false));
        EXPECT_EQ(result.reason(), "Falha no envio: " + text);
    }
}

TEST_F(Mailing, AFailedMailDoesNotStopTheNext) {
    const SmtpServer server;
    Mailer mailer{server.account()};
    EXPECT_EQ(send(mailer, "ana@example.org"), MailFault::None);
    // One refused recipient fails the whole mail: the first address is missing from the served
    // list below. It must not turn up among the recipients of the next mail either.
    const MailResult refused = mailer.send({.to = "bia@example.org;refuse@example.org"}, progress);
    EXPECT_EQ(std::tuple(refused.fault, refused.answer),
              std::tuple(MailFault::RefusedByServer, "550 No such user"));
    EXPECT_EQ(send(mailer, "caio@example.org"), MailFault::None);
    // The server hangs up without a reply, so there is no answer text to pass on, and the next
    // send needs a new connection.
    const MailResult dropped = mailer.send({.to = "drop@example.org"}, progress);
    EXPECT_EQ(std::tuple(dropped.fault, dropped.answer), std::tuple(MailFault::ConnectionClosed, ""));
    EXPECT_EQ(send(mailer, "davi@example.org"), MailFault::None);

    QStringList served;
    for (const ReceivedMail& mail : server.received())
        served << mail.recipients;
    EXPECT_THAT(served, ElementsAre("ana@example.org", "caio@example.org", "davi@example.org"));
}

TEST_F(Mailing, NeverSendsThePasswordInTheClear) {
    const SmtpServer withLogin{MailSecurity::None};
    // The account has a login but the server offers no TLS. The Mailer gives up before logging in,
    // hence CannotConnect and not RefusedByServer.
    Mailer mailer{withLogin.account()};
    const MailResult refused = mailer.send({.to = "ana@example.org", .text = "Olá"}, progress);
    EXPECT_EQ(refused.fault, MailFault::CannotConnect);
    EXPECT_EQ(refused.text(),
              "Erro tentando se conectar. O servidor não oferece conexão segura (STARTTLS): a "
              "senha não foi enviada.");
    EXPECT_TRUE(withLogin.received().empty());

    const SmtpServer withoutLogin{MailSecurity::None, ""};
    EXPECT_EQ(sendOnce(withoutLogin.account()), MailFault::None);
    EXPECT_FALSE(withoutLogin.received().at(0).encrypted);
}

// The server takes the mail to close@ and then hangs up. The next mail must be neither lost nor
// sent twice, so exactly three arrive, the last two over the same new connection.
TEST_F(Mailing, AMailAfterTheServerHungUpGoesOverANewConnection) {
    for (MailSecurity security : {MailSecurity::None, StartTls, ImplicitTls}) {
        const SmtpServer server{security, security == MailSecurity::None ? "" : "agencia"};
        Mailer mailer{server.account()};
        EXPECT_EQ(send(mailer, "close@example.org"), MailFault::None);
        EXPECT_EQ(send(mailer, "ana@example.org"), MailFault::None);
        EXPECT_EQ(send(mailer, "bia@example.org"), MailFault::None);

        const auto mails = server.received();
        ASSERT_EQ(mails.size(), 3);
        EXPECT_NE(mails[0].connection, mails[1].connection);
        EXPECT_EQ(mails[1].connection, mails[2].connection);
    }
}

TEST_F(Mailing, SendsNothingToAServerItCannotTrustOrEnterAndSaysWhy) {
    const SmtpServer stranger;
    for (MailSecurity security : {StartTls, ImplicitTls}) {
        const SmtpServer server{security};
        // Changes one text field of an otherwise working account, so a fault can be traced to that
        // field. A new Mailer each time keeps an open connection from hiding the change.
        const auto sendWith = [&](QString MailAccount::* field, const char* value) {
            MailAccount account = server.account();
            account.*field = value;
            Mailer mailer{account};
            return mailer.send({.to = "ana@example.org", .text = "Olá"}, progress);
        };
        // Gets as far as the login only if the certificate is trusted, so it must come before the
        // loop that changes TrustedCertificate.
        EXPECT_EQ(sendWith(&MailAccount::password, "errada").fault, MailFault::RefusedByServer);
        // This name leads to the same server, but the certificate was not issued for it, and
        // encryption without a matching name is not enough.
        const MailResult otherName = sendWith(&MailAccount::server, "localhost");
        EXPECT_EQ(otherName.fault, MailFault::CannotConnect);
        EXPECT_EQ(otherName.text(),
                  "Erro tentando se conectar. O certificado do servidor não é do nome localhost.");
        EXPECT_EQ(sendWith(&MailAccount::server, "x@127.0.0.1").fault, MailFault::BadServerName);
        // Neither the system's authorities nor a file with another server's certificate vouch for this one.
        for (const QString& trusted : {QString{}, stranger.path("certificate.pem")}) {
            setSetting("Mail", "TrustedCertificate", trusted);
            const MailResult untrusted = sendWith(&MailAccount::user, "agencia");
            EXPECT_EQ(untrusted.fault, MailFault::CannotConnect) << trusted.toStdString();
            EXPECT_EQ(untrusted.cause, "O certificado do servidor não é confiável.");
        }
        EXPECT_TRUE(server.received().empty());
    }

    const SmtpServer withoutTls{MailSecurity::None};
    MailAccount account = withoutTls.account();
    account.tls = true;
    EXPECT_EQ(sendOnce(account), MailFault::CannotConnect);

    // The temporary server is gone at the end of this statement, so nobody listens on its port any
    // more. The Port setting then steers the account away from withoutTls, which is still running.
    const int closedPort = SmtpServer{}.port();
    setSetting("Mail", "Port", QString::number(closedPort));
    const MailResult noOneThere = Mailer{account}.send({.to = "ana@example.org"}, progress);
    EXPECT_EQ(noOneThere.fault, MailFault::CannotConnect);
    EXPECT_EQ(noOneThere.cause, QString{"O servidor 127.0.0.1 não atende na porta %1."}.arg(closedPort));
}

TEST_F(Mailing, ImplicitTlsCanBeSetForAnyPort) {
    const SmtpServer server{ImplicitTls};
    MailAccount account = server.account();
    account.address = "agencia@example.org";
    setSetting("Mail", "ImplicitTls", "1");
    EXPECT_EQ(sendOnce(account), MailFault::None);
    EXPECT_TRUE(server.received().at(0).encrypted);
}

/// A cancel breaks a mail off only while some of it has still to go: after its end the server may deliver it,
/// so its answer decides.
TEST_F(Mailing, ASilentServerTimesOutAndACancelBreaksOffOnlyAMailNotYetWhole) {
    const SmtpServer server;
    MailAccount account = server.account();
    account.patience = 2s;
    Mailer impatient{account};
    EXPECT_EQ(send(impatient, "stall@example.org"), MailFault::TimedOut);

    // An hour of patience rules out a timeout, so it must be the cancel that ends the held mail.
    account.patience = 1h;
    Mailer mailer{account};
    // send blocks this thread, so the cancel has to come from another. It waits for the file by
    // which the server tells that it is holding the mail; a cancel before that would hit a mail
    // not yet under way.
    std::thread cancelWhileHeld{[&] {
        while (!QFile::exists(server.path("holding")))
            std::this_thread::sleep_for(10ms);
        progress.cancel();
    }};
    EXPECT_THROW((void)mailer.send({.to = "hold@example.org"}, progress), Cancelled);
    cancelWhileHeld.join();

    // The fixture's progress stays cancelled, so this mail needs one of its own.
    Progress another;
    // Runs inside send. Once the server has the whole mail and waits, the cancel comes first and
    // the file that releases the answer second, so the reply cannot overtake the cancel. The
    // isCancelled check keeps this to one time.
    const auto cancelOnceWhole = [&](qint64) {
        if (QFile::exists(server.path("waiting")) && !another.isCancelled()) {
            another.cancel();
            writeFile(server.path("answer"), {});
        }
    };
    EXPECT_TRUE(mailer.send({.to = "slow@example.org"}, another, cancelOnceWhole).sent());
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_THAT(server.received()[0].recipients, ElementsAre("slow@example.org"));
}

} // namespace
} // namespace varenso
