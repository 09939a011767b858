/*
 * Runs the window that mails landlords their statements against a local SMTP server and checks
 * three results: the mails the server received, the texts on the window, and the lines of
 * NEGADO.TXT, which lists those not served. A test stores the agency row and extra landlords, has
 * the pages made with fillDecember() and "Sim", then starts the mailing with send(). That order
 * matters, because the mailing attaches the page files already on disk. Stops are provoked in the
 * middle of a run through marker files of the server, message boxes left open, or rights that
 * change between two mails.
 */
#include "base/code_page.h"
#include "core/tables/agency.h"
#include "statements/statements_test.h"
#include "statements/windows/balancete_por_email.h"
#include "statements/windows/envia_email.h"
#include "support/servers.h"

namespace varenso {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class EnviaEmailTest : public StatementsTest {
protected:
    // The account decides where the mailing connects, so a test passes the account of its own
    // server. TLS is stored in modem_paridade as "1", and as an empty string when it is off.
    void setUpAgency(const MailAccount& account) {
        store.insert(Usuario{.usuarioempresa = "IMOBILIÁRIA SÃO JOSÉ",
                             .email = "contato@example.com",
                             .modem_paridade = account.tls ? "1" : "",
                             .smtp = account.server,
                             .seu_email = account.address,
                             .nome_usuario = account.user,
                             .senha_usuario = account.password});
    }

    // With hasLines false the landlord exists but has no entry in the period, so the run that
    // makes the pages leaves none for him. The code also serves to derive the first argument of
    // addLine, 108 for landlord 8, which keeps the entries of different landlords apart.
    void addLandlord(int code, const QString& name, const QString& email, bool hasLines = true) {
        store.insert(
            Locador{.codigoloca = code, .nomelocado = name, .e_mail = email, .percentual_rateio = 100});
        if (hasLines)
            addLine(100 + code, contaAluguel, code, day(5), day(5), code);
    }

    // Starts the mailing, or a further run in the same window, and answers the question about a
    // permanent connection so that no dialling takes place. The clerk is returned at whatever
    // comes next, be it a message box or the end of the run, so calls can be chained.
    Clerk& send() { return clerk.press("Sim").answer("conexão permanente", "Sim"); }
    QByteArray programFile(const QString& name) const { return readFile(sandbox.path("program/" + name)); }

    // The file is CP1252 with CRLF after each line. Skipping empty parts drops the one that
    // follows the last CRLF, so ElementsAre sees just the entries.
    QStringList negados() const {
        return cp1252::decode(programFile("NEGADO.TXT")).split("\r\n", Qt::SkipEmptyParts);
    }
    /// The name keeps its 40 characters, so that the reasons line up.
    static QString negado(int code, const QString& name, const QString& motivo) {
        // leftJustified pads but does not cut: "SEM EMAIL" has 9 characters and gets 31 spaces
        // before the second " - ", while a name longer than 40 would push its reason to the right.
        return QString::number(code) + " - " + name.leftJustified(40) + " - " + motivo;
    }
};

TEST_F(EnviaEmailTest, EachLandlordGetsHisOwnPageAndTheOthersAreListed) {
    const SmtpServer server;
    setUpAgency(server.account());
    addLandlord(8, "SEM EMAIL", "");

    // The range ends at 8, so the run covers landlord 7, who has an address, and landlord 8, who
    // has none.
    fillDecember(BalancetePorEmail).fill("Até#2", "8").press("Sim");
    send().answer("Cliente SEM EMAIL não tem e-mail cadastrado.");
    EXPECT_EQ(clerk.text("?LOC:Aviso"), "Mensagem enviada com sucesso");
    EXPECT_EQ(clerk.text("?LOC:Mensagem"), "*** TRABALHO ENCERRADO ***");
    // This is checked on the raw bytes because negados() discards empty parts and would not show a
    // missing CRLF at the end.
    EXPECT_TRUE(programFile("NEGADO.TXT").endsWith("\r\n"));
    EXPECT_THAT(negados(), ElementsAre(negado(8, "SEM EMAIL", "Sem endereço de e-mail")));

    const auto mails = server.received();
    // ASSERT and not EXPECT, since the lines below index mails[0] and a run without mails has to
    // end the test here.
    ASSERT_EQ(mails.size(), 1);
    EXPECT_THAT(mails[0].recipients, ElementsAre("maria@example.com"));
    EXPECT_EQ(mails[0].headers["Subject"], "Prestação de Contas ao Cliente");
    EXPECT_EQ(mails[0].headers["From"], QString{"IMOBILIÁRIA SÃO JOSÉ <contato@example.com>"});
    EXPECT_TRUE(mails[0].text.contains("período de: 01/12/2026 até 31/12/2026"));
    ASSERT_EQ(mails[0].attachments.size(), 1);
    EXPECT_EQ(mails[0].attachments[0].name, "000007.HTML");
    // Byte for byte the file on disk, so the page goes through the mail without a change of
    // encoding or line ends.
    EXPECT_EQ(mails[0].attachments[0].content, programFile("000007.HTML"));

    // As someone was listed, declining another run leads to the window that shows the list. With
    // no list, "Não" just closes, as the test of the additional owner expects.
    clerk.press("Não");
    ASSERT_EQ(clerk.procedure(), "MostraEmailNegado");
    EXPECT_EQ(clerk.press("Saída").procedure(), "");
}

TEST_F(EnviaEmailTest, AFailedMailIsListedAndStopsNoOther) {
    const SmtpServer server;
    setUpAgency(server.account());
    // Each landlord from 8 to 11 fails at a different point: the server refuses the recipient, the
    // connection drops, there is no page, the address is not valid. Landlord 12 comes last to
    // prove that the run still works after all four, the lost connection included.
    addLandlord(8, "RECUSADO", "refuse@example.com");
    addLandlord(9, "CAIU", "drop@example.com");
    addLandlord(10, "SEM PAGINA", "nada@example.com", false);
    // The line break inside the address would begin a header of its own in the mail. The address
    // has to be turned down before anything is sent, so neither of the two addresses may show up
    // among the recipients.
    addLandlord(11, "CABECALHO", "a@example.com\r\nBcc: b@example.com");
    addLandlord(12, "ULTIMO", "ultimo@example.com");

    fillDecember(BalancetePorEmail).fill("Até#2", "12").press("Sim");
    // Another run leaves a page under the code of the landlord who has none.
    writeFile(sandbox.path("program/000010.HTML"), "another owner's");
    // Landlord 10 must be listed as having no statement although 000010.HTML now exists. The
    // presence of a file is therefore not enough to decide that he has a page.
    send();
    EXPECT_THAT(
        negados(),
        ElementsAre(negado(8, "RECUSADO", "Falha no envio: 550 No such user"),
                    negado(9, "CAIU", "Falha no envio: Fim de arquivo (Socket foi fechado)."),
                    negado(10, "SEM PAGINA", "Sem balancete no período"),
                    negado(11, "CABECALHO", "Endereço recusado: Caracter inválido no endereço do e-mail.")));
    QStringList reached;
    for (const ReceivedMail& mail : server.received())
        reached << mail.recipients.join(u' ') + u' ' + mail.attachments.at(0).name;
    EXPECT_THAT(reached, ElementsAre("maria@example.com 000007.HTML", "ultimo@example.com 000012.HTML"));
}

TEST_F(EnviaEmailTest, AnAdditionalOwnerIsListedUnderHisLandlordUntilHisMailGoes) {
    const SmtpServer server;
    setUpAgency(server.account());
    Usuario agency = store.select<Usuario>().first().value();
    // The server keeps its own password, so the login fails until the right one is stored again
    // below. The window stays open in between, which shows that a new run reads the agency row
    // afresh.
    store.set(agency, USU::senha_usuario, "errada");

    fillDecember(BalancetePorEmailAdi).press("Sim");
    EXPECT_EQ(send().text("?LOC:Aviso"), "Falha, erro nº: -49");
    // The line carries 7, the landlord's code, while the page of this owner is named after his own
    // code, 000031.HTML.
    EXPECT_THAT(
        negados(),
        ElementsAre(negado(7, "JOÃO SOUZA", "Falha no envio: 535 5.7.8 Authentication credentials invalid")));

    store.set(agency, USU::senha_usuario, server.account().password);
    // The second run serves the one person listed, so the list file is removed and "Não" closes
    // the window without showing a list.
    EXPECT_EQ(send().press("Não").procedure(), "");
    EXPECT_FALSE(QFile::exists(sandbox.path("program/NEGADO.TXT")));
    const auto mails = server.received();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_THAT(mails[0].recipients, ElementsAre("joao@example.com"));
    EXPECT_EQ(mails[0].attachments.at(0).name, "000031.HTML");
}

/// The stop button pressed while the mail to the second is held up before his recipient is taken, or once the
/// server has the whole mail and has yet to answer; a server that goes down after the second; or another
/// operator who may not send.
enum class Stop { Button, ButtonAwaitingTheAnswer, Server, Login };

// The numeric value of Stop is used as an index into the arrays email and why in the test below. A
// new enumerator needs an entry at the same position in both, a name in nameOf and a place in the
// instantiation.
class StoppedMailing : public EnviaEmailTest, public testing::WithParamInterface<Stop> {};

// The result becomes the last part of the test's name, where googletest accepts letters and
// digits, and wants each name to be unique and not empty.
std::string nameOf(Stop stop) {
    switch (stop) {
    case Stop::Button: return "ByTheButton";
    case Stop::ButtonAwaitingTheAnswer: return "ByTheButtonAwaitingTheAnswer";
    case Stop::Server: return "ByTheServer";
    case Stop::Login: return "ByAnotherLogin";
    }
    return {};
}

/// The code that begins each line, and the reason that ends it.
QStringList codesAndReasons(const QStringList& lines) {
    // Takes the first and the last part between " - ", dropping the padded name: "8 - SEGUNDO … -
    // Sem endereço de e-mail" becomes "8 Sem endereço de e-mail". The hyphen in "e-mail" has no
    // spaces around it and does not split. A reason that itself held " - " would lose its
    // beginning.
    QStringList kept;
    for (const QString& line : lines)
        kept << line.section(" - ", 0, 0) + u' ' + line.section(" - ", -1);
    return kept;
}

QStringList recipientsOf(const SmtpServer& server) {
    QStringList recipients;
    for (const ReceivedMail& mail : server.received())
        recipients << mail.recipients.join(u' ');
    return recipients;
}

TEST_P(StoppedMailing, SaysWhereItStoppedListsThoseNotReachedAndALaterRunMailsOnlyThem) {
    const Stop stop = GetParam();
    // Held in an optional so that emplace() can later destroy this server and put a fresh one in
    // its place, with nothing received yet.
    std::optional<SmtpServer> server{std::in_place};
    setUpAgency(server->account());
    // In the order of Stop. The first three addresses make the server hold, delay or quit. The
    // empty one, for Login, brings up a message box during which the operator can be changed.
    const QString email[] = {"hold@example.com", "slow@example.com", "quit@example.com", ""};
    addLandlord(8, "SEGUNDO", email[static_cast<int>(stop)]);
    addLandlord(9, "TERCEIRO", "terceiro@example.com");
    addLandlord(10, "QUARTO", "quarto@example.com");
    session.user = {.number = 1, .login = "VYX"};
    // As the frame's menus would: only he may mail the statements.
    session.hooks.mayStart = [this](Store&, const QString& command) {
        return !command.startsWith("BalancetePorEmail") || session.user.number == 1;
    };

    fillDecember(BalancetePorEmail).fill("Até#2", "10").press("Sim");
    // Both hooks have to be in place before send(), because the button must be pressed while that
    // call is still at work. The file "holding" tells that the server has reached the mail to be
    // stopped.
    if (stop == Stop::Button)
        clerk.meanwhile([&] { return QFile::exists(server->path("holding")); },
                        [&] { clerk.pressAtOnce("Interrompe"); });
    if (stop == Stop::ButtonAwaitingTheAnswer)
        clerk.meanwhile([&] { return QFile::exists(server->path("waiting")); },
                        [&] {
                            // The button comes before the answer. The other way round, the run
                            // could finish this mail and go on to the next before the stop was
                            // seen.
                            clerk.pressAtOnce("Interrompe");
                            writeFile(server->path("answer"), {});
                        });
    send();
    if (stop == Stop::Login) {
        // Landlord 8 is already being dealt with when the operator changes, so he keeps his own
        // reason on the list. The new operator's rights are looked at before landlord 9, who
        // becomes the next.
        ASSERT_THAT(clerk.message().toStdString(), HasSubstr("Cliente SEGUNDO não tem e-mail cadastrado."));
        // "Troca Login" while the message waits.
        session.user = {.number = 2, .login = "ANA"};
        clerk.answer("SEGUNDO");
    }

    const QString why[] = {"a pedido do usuário", "a pedido do usuário", "o servidor de e-mail não responde",
                           "o operador ANA não pode enviar"};
    const QString because = why[static_cast<int>(stop)];
    // Maria's mail counts in each case. The second mail counts when the server took it whole, with
    // Server and ButtonAwaitingTheAnswer, which makes 2 sent and 9 the next. With Button the held
    // mail did not go, so 8 is still next. With Login, 8 was handled without a mail: 1 sent, 9
    // next.
    EXPECT_THAT(clerk.message().toStdString(),
                AllOf(HasSubstr(("O envio dos e-mails foi interrompido: " + because).toStdString()),
                      HasSubstr(stop == Stop::Server || stop == Stop::ButtonAwaitingTheAnswer
                                    ? "E-mails enviados neste envio: 2."
                                    : "E-mails enviados neste envio: 1."),
                      HasSubstr(stop == Stop::Button ? "O próximo seria: 8 - SEGUNDO."
                                                     : "O próximo seria: 9 - TERCEIRO.")));
    clerk.answer("foi interrompido");
    EXPECT_EQ(clerk.text("?LOC:Mensagem"), "*** TRABALHO INTERROMPIDO ***");
    EXPECT_EQ(clerk.text("?LOC:Aviso"), "Envio interrompido: " + because);
    const QString notSent = "Não enviado: envio interrompido, " + because;
    if (stop == Stop::Server) {
        // The server left after the second mail, so landlord 9 was tried and his line gives the
        // failed connection. Landlord 10 was not tried and his line gives the stop.
        EXPECT_THAT(recipientsOf(*server), ElementsAre("maria@example.com", "quit@example.com"));
        ASSERT_EQ(negados().size(), 2);
        EXPECT_THAT(negados()[0].toStdString(), HasSubstr("Falha no envio: Erro tentando se conectar."));
        EXPECT_EQ(codesAndReasons(negados())[1], "10 " + notSent);
    } else if (stop == Stop::ButtonAwaitingTheAnswer) {
        // The second mail was accepted after the button was pressed, so its recipient counts as
        // served and is not on the list. Listing him would make a later run mail him twice.
        EXPECT_THAT(recipientsOf(*server), ElementsAre("maria@example.com", "slow@example.com"));
        EXPECT_THAT(codesAndReasons(negados()), ElementsAre("9 " + notSent, "10 " + notSent));
    } else {
        EXPECT_THAT(recipientsOf(*server), ElementsAre("maria@example.com"));
        EXPECT_THAT(codesAndReasons(negados()),
                    ElementsAre(stop == Stop::Button ? "8 " + notSent : "8 Sem endereço de e-mail",
                                "9 " + notSent, "10 " + notSent));
    }
    if (stop == Stop::Login) {
        // He may not go on with it either, and the list stays as the stop left it.
        const QStringList listed = negados();
        send();
        EXPECT_THAT(clerk.message().toStdString(), HasSubstr("O operador ANA não pode enviar estes e-mails"));
        clerk.answer("não pode enviar");
        EXPECT_EQ(negados(), listed);
        EXPECT_THAT(recipientsOf(*server), ElementsAre("maria@example.com"));
    }
    // The mayStart hook stays in force for the rest of the test, so the first operator has to be
    // back before the later run can start.
    session.user = {.number = 1, .login = "VYX"};
    EXPECT_EQ(clerk.press("Não").procedure(), "MostraEmailNegado");
    EXPECT_EQ(clerk.press("Saída").procedure(), "");

    // From the one named as next to the end of the range, over a server that answers.
    server.emplace();
    Locador segundo = store.find(LOCD::chave_01, 8).value();
    store.set(segundo, LOCD::e_mail, "segundo@example.com");
    fillDecember(BalancetePorEmail)
        .fill("Cliente, de", stop == Stop::Button ? "8" : "9")
        .fill("Até#2", "10")
        .press("Sim");
    EXPECT_EQ(send().text("?LOC:Mensagem"), "*** TRABALHO ENCERRADO ***");
    if (stop == Stop::Button)
        EXPECT_THAT(recipientsOf(*server),
                    ElementsAre("segundo@example.com", "terceiro@example.com", "quarto@example.com"));
    else
        EXPECT_THAT(recipientsOf(*server), ElementsAre("terceiro@example.com", "quarto@example.com"));
}

// The values are listed by hand; an enumerator missing here compiles but is not run. The names end
// as in ".../ByTheServer".
INSTANTIATE_TEST_SUITE_P(Statements, StoppedMailing,
                         testing::Values(Stop::Button, Stop::ButtonAwaitingTheAnswer, Stop::Server,
                                         Stop::Login),
                         [](const testing::TestParamInfo<Stop>& info) { return nameOf(info.param); });

/// "Sim" after a stop mails only those not reached, and the list keeps what the run put on it before.
TEST_F(EnviaEmailTest, AnotherRunAfterAStopGoesOnFromTheOneWhoWasNext) {
    const SmtpServer server;
    setUpAgency(server.account());
    addLandlord(8, "SEM EMAIL", "");
    addLandlord(9, "SEGUNDO", "hold@example.com");
    addLandlord(10, "TERCEIRO", "terceiro@example.com");

    fillDecember(BalancetePorEmail).fill("Até#2", "10").press("Sim");
    // Landlord 8 raises his message first and the hold comes at 9, so the stop finds one landlord
    // served, one listed for a reason of his own and two not reached.
    clerk.meanwhile([&] { return QFile::exists(server.path("holding")); },
                    [&] { clerk.pressAtOnce("Interrompe"); });
    send().answer("Cliente SEM EMAIL não tem e-mail cadastrado.");
    EXPECT_THAT(clerk.message().toStdString(),
                AllOf(HasSubstr("O próximo seria: 9 - SEGUNDO."),
                      HasSubstr("Um novo envio desta janela continua a partir dele.")));
    clerk.answer("foi interrompido");
    const QString notSent = "Não enviado: envio interrompido, a pedido do usuário";
    EXPECT_THAT(negados(), ElementsAre(negado(8, "SEM EMAIL", "Sem endereço de e-mail"),
                                       negado(9, "SEGUNDO", notSent), negado(10, "TERCEIRO", notSent)));

    // The address changes while the window stays open. The second run is expected to use the new
    // one, so it may not rely on rows read in the first.
    Locador segundo = store.find(LOCD::chave_01, 9).value();
    store.set(segundo, LOCD::e_mail, "segundo@example.com");
    EXPECT_EQ(send().text("?LOC:Mensagem"), "*** TRABALHO ENCERRADO ***");
    // The same server keeps the mails of both runs, so maria appearing once proves that she was
    // not mailed again.
    EXPECT_THAT(recipientsOf(server),
                ElementsAre("maria@example.com", "segundo@example.com", "terceiro@example.com"));
    // The lines of 9 and 10 go because both have now been mailed. Landlord 8 was passed before the
    // stop, is not asked about again, and keeps his line.
    EXPECT_THAT(negados(), ElementsAre(negado(8, "SEM EMAIL", "Sem endereço de e-mail")));
    EXPECT_EQ(clerk.press("Não").procedure(), "MostraEmailNegado");
}

/// A run that goes on and mails no one shows no word of the stop above its end.
TEST_F(EnviaEmailTest, ARunThatGoesOnClearsWhatTheStopShowed) {
    const SmtpServer server;
    setUpAgency(server.account());
    addLandlord(9, "SEGUNDO", "hold@example.com");

    fillDecember(BalancetePorEmail).fill("Até#2", "9").press("Sim");
    clerk.meanwhile([&] { return QFile::exists(server.path("holding")); },
                    [&] { clerk.pressAtOnce("Interrompe"); });
    send().answer("foi interrompido");
    ASSERT_EQ(clerk.text("?LOC:Aviso"), "Envio interrompido: a pedido do usuário");

    Locador segundo = store.find(LOCD::chave_01, 9).value();
    // With the address gone, the second run sends nothing, and no text about a mail sent can cover
    // up what the stop left on the window.
    store.set(segundo, LOCD::e_mail, "");
    send().answer("Cliente SEGUNDO não tem e-mail cadastrado.");
    EXPECT_EQ(clerk.text("?LOC:Mensagem"), "*** TRABALHO ENCERRADO ***");
    EXPECT_EQ(clerk.text("?LOC:Aviso"), "");
}

/// Another window lists someone on the same list after the stop: "Sim" still mails only those not reached,
/// and leaves the list as it stands, the other window's line with it.
TEST_F(EnviaEmailTest, AnotherRunAfterAStopKeepsWhatAnotherWindowListedMeanwhile) {
    const SmtpServer server;
    setUpAgency(server.account());
    addLandlord(9, "SEGUNDO", "hold@example.com");
    addLandlord(10, "TERCEIRO", "terceiro@example.com");

    fillDecember(BalancetePorEmail).fill("Até#2", "10").press("Sim");
    clerk.meanwhile([&] { return QFile::exists(server.path("holding")); },
                    [&] { clerk.pressAtOnce("Interrompe"); });
    send().answer("foi interrompido");
    const QString path = sandbox.path("program/NEGADO.TXT");
    // The file is read in full before it is written again, and the added line has the encoding and
    // line end of the others, so the list stays one that negados() can split.
    writeFile(path, programFile("NEGADO.TXT") +
                        cp1252::encode(negado(77, "OUTRO", "Sem endereço de e-mail")) + "\r\n");
    const QStringList before = negados();
    // Two lines from the stop, for 9 and 10, and the one added for 77.
    ASSERT_EQ(before.size(), 3);

    Locador segundo = store.find(LOCD::chave_01, 9).value();
    store.set(segundo, LOCD::e_mail, "segundo@example.com");
    EXPECT_EQ(send().text("?LOC:Mensagem"), "*** TRABALHO ENCERRADO ***");
    EXPECT_THAT(recipientsOf(server),
                ElementsAre("maria@example.com", "segundo@example.com", "terceiro@example.com"));
    // The lines of 9 and 10 remain although both have been mailed by now. Once the list has been
    // changed from outside, it is no longer the run's to shorten.
    EXPECT_EQ(negados(), before);
}

/// Rights that cannot be read between two mails end the run as a stop does.
TEST_F(EnviaEmailTest, RightsThatCannotBeReadEndTheRunWhereItWas) {
    const SmtpServer server;
    setUpAgency(server.account());
    addLandlord(8, "SEM EMAIL", "");
    addLandlord(9, "SEGUNDO", "segundo@example.com");
    bool unreadable = false;
    // The flag is captured by reference, so it can change during the run. The rights can be read
    // when the windows open and fail later, between two mails.
    session.hooks.mayStart = [&](Store&, const QString& command) {
        if (unreadable && command.startsWith("BalancetePorEmail"))
            throw Error{Fault::System, "Direitos ilegíveis"};
        return true;
    };

    fillDecember(BalancetePorEmail).fill("Até#2", "9").press("Sim");
    send();
    ASSERT_THAT(clerk.message().toStdString(), HasSubstr("Cliente SEM EMAIL não tem e-mail cadastrado."));
    // Set while the message about landlord 8 is waiting, so that the next look at the rights,
    // before landlord 9, is the one that throws.
    unreadable = true;
    clerk.answer("SEM EMAIL");
    EXPECT_THAT(clerk.message().toStdString(),
                AllOf(HasSubstr("O envio dos e-mails foi interrompido: Direitos ilegíveis."),
                      HasSubstr("O próximo seria: 9 - SEGUNDO.")));
    clerk.answer("foi interrompido");
    EXPECT_EQ(clerk.text("?LOC:Aviso"), "Envio interrompido por um erro");
    EXPECT_THAT(recipientsOf(server), ElementsAre("maria@example.com"));
    // The line takes the error's own text as the reason, while the window says just that an error
    // ended the run.
    EXPECT_THAT(negados(),
                ElementsAre(negado(8, "SEM EMAIL", "Sem endereço de e-mail"),
                            negado(9, "SEGUNDO", "Não enviado: envio interrompido, Direitos ilegíveis")));
}

/// A list of the not served that cannot be written ends the run there, as a stop does.
TEST_F(EnviaEmailTest, AnErrorEndsTheRunWhereItWasAndTheNextRunGoesOnFromThere) {
    const SmtpServer server;
    setUpAgency(server.account());
    addLandlord(8, "SEM EMAIL", "");
    addLandlord(9, "TERCEIRO", "terceiro@example.com");
    const QString program = sandbox.path("program");

    fillDecember(BalancetePorEmail).fill("Até#2", "9").press("Sim");
    // Write permission is taken away after the pages have been made, since they go into the same
    // directory. What then fails is the creation of NEGADO.TXT.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    {
        const PermissionsBind bind;
        // The bind lives in this block, so it is gone before the permissions are given back and
        // the second run writes its list.
        send().answer("Cliente SEM EMAIL não tem e-mail cadastrado.");
        // Landlord 8 is named as next although his message was answered: his line could not be
        // written, so he does not count as dealt with. The second run therefore shows his message
        // again.
        EXPECT_THAT(
            clerk.message().toStdString(),
            AllOf(HasSubstr(("O envio dos e-mails foi interrompido: Não foi possível gravar o arquivo " +
                             program + "/NEGADO.TXT (Permissão negada).")
                                .toStdString()),
                  HasSubstr("E-mails enviados neste envio: 1."), HasSubstr("O próximo seria: 8 - SEM EMAIL."),
                  HasSubstr("não puderam ser postos na lista")));
        clerk.answer("foi interrompido");
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(clerk.text("?LOC:Mensagem"), "*** TRABALHO INTERROMPIDO ***");
    EXPECT_EQ(clerk.text("?LOC:Aviso"), "Envio interrompido por um erro");
    EXPECT_THAT(recipientsOf(server), ElementsAre("maria@example.com"));

    send().answer("Cliente SEM EMAIL não tem e-mail cadastrado.");
    EXPECT_EQ(clerk.text("?LOC:Mensagem"), "*** TRABALHO ENCERRADO ***");
    EXPECT_THAT(recipientsOf(server), ElementsAre("maria@example.com", "terceiro@example.com"));
    EXPECT_THAT(negados(), ElementsAre(negado(8, "SEM EMAIL", "Sem endereço de e-mail")));
}

/// Additional owners are reached under their landlord's code, so a stop between two of one landlord names
/// both codes and those whom a run begun from that landlord would mail again.
TEST_F(EnviaEmailTest, AStopAmongTheAdditionalOwnersOfOneLandlordSaysWhomALaterRunMailsAgain) {
    std::optional<SmtpServer> server{std::in_place};
    setUpAgency(server->account());
    // Both belong to landlord 7, as does owner 31 from the fixture, so the run mails 31, 32 and 33
    // in turn, all under the code 7.
    for (const auto& [code, name, email] :
         {std::tuple{32, "SEGUNDO", "hold@example.com"}, std::tuple{33, "TERCEIRO", "terceiro@example.com"}})
        store.insert(Adicional{.codigoloca = 7,
                               .codigoloca_adi = code,
                               .nomelocado = name,
                               .e_mail = email,
                               .percentual_rateio = 10});

    fillDecember(BalancetePorEmailAdi).press("Sim");
    clerk.meanwhile([&] { return QFile::exists(server->path("holding")); },
                    [&] { clerk.pressAtOnce("Interrompe"); });
    send();
    // The range in the window counts in landlords, not in additional owners. A run in another
    // window can start no later than 7 and so reaches owner 31 again, whom the message has to
    // name.
    EXPECT_THAT(
        clerk.message().toStdString(),
        AllOf(HasSubstr("E-mails enviados neste envio: 1."),
              HasSubstr("O próximo seria: 7 - SEGUNDO (proprietário adicional 32)."),
              HasSubstr("Um envio em outra janela, a partir do cliente 7, manda de novo o e-mail a quem "
                        "já o recebeu: 7 - JOÃO SOUZA (proprietário adicional 31).")));
    clerk.answer("foi interrompido");
    const QString notSent = "Não enviado: envio interrompido, a pedido do usuário";
    EXPECT_THAT(negados(), ElementsAre(negado(7, "SEGUNDO", notSent), negado(7, "TERCEIRO", notSent)));
    EXPECT_THAT(recipientsOf(*server), ElementsAre("joao@example.com"));
    EXPECT_EQ(clerk.press("Não").procedure(), "MostraEmailNegado");
    clerk.press("Saída");

    server.emplace();
    Adicional segundo = store.find(ADI::chave_01, 32).value();
    store.set(segundo, ADI::e_mail, "segundo@example.com");
    fillDecember(BalancetePorEmailAdi).press("Sim");
    EXPECT_EQ(send().text("?LOC:Mensagem"), "*** TRABALHO ENCERRADO ***");
    // The mailing from a new window does what the stop's message foretold: joao, already served by
    // the first server, gets his mail a second time.
    EXPECT_THAT(recipientsOf(*server),
                ElementsAre("joao@example.com", "segundo@example.com", "terceiro@example.com"));
}

TEST_F(EnviaEmailTest, WithoutAnAgencyOrAServerTheWindowSaysSoAndCloses) {
    // The first "Sim" makes the pages and the second starts the mailing, which finds no agency
    // row. The empty procedure name means that no window is left open.
    fillDecember(BalancetePorEmail).press("Sim").press("Sim").answer("não preencheu os dados do usuário");
    EXPECT_EQ(clerk.procedure(), "");

    // An empty account stores a row without a server name, so the check for the row passes and the
    // one for the SMTP server fails.
    setUpAgency({});
    fillDecember(BalancetePorEmail).press("Sim").press("Sim").answer("conexão permanente", "Não");
    EXPECT_EQ(clerk.answer("nome do servidor SMTP").procedure(), "");
}

TEST_F(EnviaEmailTest, DiallingGivesUpAfterSixAttempts) {
    // A line that lists two entries but is not connected after any attempt, so dialling can end
    // just by running out of attempts. Each attempt is recorded in dialled.
    struct BusyLine : DialUp {
        std::vector<Entry> entries() const override { return {{"Casa", true}, {"Loja", true}}; }
        bool isConnected() const override { return false; }
        void connect(const Entry& entry) override { dialled << entry.name; }
        QStringList dialled;
    } line;
    setUpAgency({.server = "smtp.example.com"});

    // Started directly, to put in a DialUp of the test's own. std::ref passes the object itself,
    // so that the window's attempts can be read from line afterwards.
    clerk.start(BalancetePorEmail_2, BalancetesAEnviar{"BalancetePorEmail_2", proprietariosPrincipais},
                std::ref(line));
    // Without a permanent connection the entries are offered one after another: Casa is declined
    // and Loja accepted.
    clerk.press("Sim").answer("conexão permanente", "Não").answer("Casa", "Não").answer("Loja", "Sim");
    EXPECT_EQ(clerk.answer("Número máximo de tentativas").procedure(), "");
    // Six copies of "Loja": the accepted entry is tried again each time, and the declined one is
    // not dialled.
    EXPECT_EQ(line.dialled, QStringList(6, "Loja"));
}

} // namespace
} // namespace varenso
