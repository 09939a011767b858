/*
 * Drives the two windows that mail tenants, one with slips as PDF and one with PIX payment data,
 * against a local SMTP server. EmailsTest prepares the agency and the tenants; the ask helpers
 * fill in a window and send presses its button and agrees to the question. A test then compares
 * three results: the mails the server received, the messages on screen and the NEGADOS file, which
 * lists those who got no mail. Parameterised fixtures put both windows through the same
 * interruptions, and the later runs show who is mailed again and which lines stay listed.
 */
#include "bank/agencia_test.h"
#include "bank/windows/envia_boletos_email.h"
#include "bank/windows/envia_transf_bancaria.h"
#include "base/code_page.h"
#include "print/picture_decoding.h"
#include "print/report.h"
#include "support/servers.h"

#include <filesystem>

namespace varenso {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The notice of a run that came to its end. It also appears when mails failed or when the clerk
// declined to send, so by itself it does not prove that anything was mailed.
const char* const encerrado = "*** TRABALHO ENCERRADO ***";

/// What a scanner reads in a picture.
QStringList codesIn(const QByteArray& picture) {
    // Bar codes are read from a PDF, so the picture is first printed on a page of its own.
    Report report;
    Band band = report.band();
    band.image({0, 0, 60, 60}, QImage::fromData(picture));
    report.print(band);
    return PdfReader{report.finish()}.barCodes();
}

class EmailsTest : public AgenciaTest {
protected:
    EmailsTest() {
        mailThrough(server, store);
        // The characters &, < and > in the name show whether HTML text is escaped. The key is the
        // same number as usuariocgc but with punctuation, which the PIX code has to drop.
        alteraAgencia([](Usuario& agencia) {
            agencia.usuarioempresa = "SILVA & <FILHOS>";
            agencia.usuariocgc = "11222333000181";
            agencia.chave_pix = "11.222.333/0001-81";
        });
        for (Locatario& locatario : store.select<Locatario>().all())
            store.set(locatario, LOCT::email,
                      locatario.situacao == "A" ? "maria@example.com" : "antigo@example.com");
    }

    Locatario incluiDevedor(int imovel, const QString& nome, const QString& email, Decimal valor = 500) {
        // The tenant and the debt are separate records, and a run needs both: a debt without an
        // active tenant is listed, and a tenant who owes nothing is passed over. The returned
        // record lets a test change him later.
        Locatario locatario = incluiLocatario(7, imovel, nome);
        store.set(locatario, LOCT::email, email);
        incluiCobranca(imovel, vencimento, valor);
        return locatario;
    }

    Clerk& askBoletos(const QString& ultimo = "321", const QString& primeiro = "321") {
        // The end of the range is the first parameter here, so askBoletos("324") covers 321 to
        // 324. askPix takes the start first.
        clerk.start(Envia_boletos_email).fill("Imóvel, de", primeiro).fill("Até", ultimo);
        return clerk.fill("Vencimento", "10/01/2027");
    }

    Clerk& askPix(const QString& primeiro, const QString& ultimo) {
        clerk.start(Envia_transf_bancaria).fill("Imóvel, de", primeiro).fill("Até", ultimo);
        // "Até" has already gone to the last property; "Até#2" is the end of the due dates. The
        // period covers both the debts of March 2024 and those of 10 January 2027.
        return clerk.fill("Vencimento, de", "01/03/2024").fill("Até#2", "31/01/2027");
    }

    // This fits a run whose first question is the one about mailing. When slips without a bar code
    // are reported first, or the run is refused, the test has to press and answer by itself.
    Clerk& send(const QString& button) { return clerk.press(button).answer("Enviar e-mails agora ?", "Sim"); }

    QStringList reached() const {
        QStringList recipients;
        for (const ReceivedMail& mail : server.received())
            recipients << mail.recipients.join(u' ');
        return recipients;
    }

    QString negadosPath() const { return sandbox.path("program/NEGADOS_26-12-2026.TXT"); }
    QString negados() const { return cp1252::decode(readFile(negadosPath())); }

    SmtpServer server;
};

TEST_F(EmailsTest, EachActiveTenantGetsHisOwnSlipAndTheOthersAreListed) {
    setSetting("Mail", "FontsHost", "fontes.example.com");
    incluiDevedor(322, "SEM EMAIL", "");
    incluiDevedor(323, "PEDRO", "pedro@example.com");
    Locatario saiu = incluiDevedor(324, "SAIU", "saiu@example.com");
    store.set(saiu, LOCT::situacao, "D");
    // A leftover list from another run. Its line is missing from the list expected below, so a new
    // run does not add to an old file.
    writeFile(negadosPath(), "de outra vez\r\n");

    askBoletos("324");
    EXPECT_EQ(send("OK").text("?LOC:Aviso"), encerrado);
    EXPECT_EQ(clerk.text("?LOC:Mensagem"), "Mensagem enviada com sucesso");
    ASSERT_THAT(reached(), ElementsAre("maria@example.com", "pedro@example.com"));

    const auto mails = server.received();
    EXPECT_EQ(mails[0].headers["Subject"], "BOLETO no formato PDF");
    EXPECT_THAT(mails[0].html.toStdString(), HasSubstr("SILVA &amp; &lt;FILHOS&gt;"));
    EXPECT_THAT(mails[0].text.toStdString(), HasSubstr("fontes.example.com/VARENSO/instalar_fontes.zip"));
    EXPECT_EQ(mails[0].pictures.size(), 1);
    // Both mails go over one connection; the server is not dialled again for each tenant.
    EXPECT_EQ(mails[0].connection, mails[1].connection);
    ASSERT_EQ(mails[0].attachments.size(), 1);
    EXPECT_EQ(mails[0].attachments[0].name, "BOL_321_20270110.PDF");
    const PdfReader boleto{mails[0].attachments[0].content};
    EXPECT_EQ(boleto.pageCount(), 1);
    // The same code stands in the bar code tests for bank 237, property 321 and 10 January 2027,
    // so the mailed PDF is tied to the result of codigoBoleto.
    EXPECT_THAT(boleto.barCodes(), testing::Contains("23795168700001234561234090032101202700678900"));
    EXPECT_THAT(PdfReader{mails[1].attachments.at(0).content}.text().toStdString(),
                AllOf(HasSubstr("PEDRO"), Not(HasSubstr("MARIA"))));

    EXPECT_EQ(negados(),
              "000322 - SEM EMAIL - Sem endereço de e-mail\r\n000324 - Imóvel sem locatário ativo\r\n");
    // Closing the window leads to the list because it has lines; with nothing listed no procedure
    // follows. Leaving the list deletes its file, so the next window starts without it.
    EXPECT_EQ(clerk.press("Cancela").procedure(), "MostraNegados");
    clerk.press("Saída");
    EXPECT_FALSE(QFile::exists(negadosPath()));
}

TEST_F(EmailsTest, ABackgroundPastTheBoundOfAPictureIsLeftOutUnread) {
    // Sparse: it takes no disk.
    ASSERT_TRUE(QFile::resize(sandbox.path("program/FUNDO_EMAIL.JPG"), pictureBounds::fileBytes + 1));
    askBoletos();
    EXPECT_EQ(send("OK").text("?LOC:Aviso"), encerrado);
    ASSERT_THAT(reached(), ElementsAre("maria@example.com"));
    EXPECT_THAT(server.received()[0].pictures, IsEmpty());
    EXPECT_EQ(server.received()[0].attachments.size(), 1);
}

/// A record moved from Caixa kept its digit, 0; the mailed slip says Santander's own.
TEST_F(EmailsTest, TheMailedSlipPrintsTheBanksOwnCheckDigit) {
    usaBanco("033");
    alteraAgencia([](Usuario& agencia) { agencia.codigobancocedente_dv = "0"; });
    askBoletos();
    send("OK");
    ASSERT_EQ(server.received().size(), 1);
    const QString text = PdfReader{server.received()[0].attachments.at(0).content}.text();
    EXPECT_EQ(text.count("033-7"), 2);
    EXPECT_EQ(text.count("033-0"), 0);
}

TEST_F(EmailsTest, NoSlipIsMailedAfterANoOrAnAbortedRun) {
    askBoletos().press("OK").answer("Enviar e-mails agora ?", "Não");
    EXPECT_EQ(clerk.text("?LOC:Aviso"), encerrado);
    // The slip's number is stored before the question is asked, so a "Não" stops the mails but
    // does not undo it.
    EXPECT_EQ(cobranca(321, vencimento).nossonumero, "00321012027-2");

    // Three digits are too few for an agency, so codigoBoleto refuses them. The window stays open,
    // and its notice from the run before has to be blank again, or it would seem that this run had
    // finished too.
    alteraAgencia([](Usuario& agencia) { agencia.codigoagenciacedente = "123"; });
    clerk.press("OK").answer("Código de barras incompleto");
    EXPECT_EQ(clerk.text("?LOC:Aviso"), "");
    EXPECT_EQ(clerk.press("Cancela").procedure(), "");
    EXPECT_THAT(reached(), IsEmpty());
}

TEST_F(EmailsTest, ASlipThatNoBarCodeCanCarryIsNamedAndTheOthersAreMailed) {
    // A negative value has no place in a bar code. Only this slip is left out: the clerk is told
    // first, then asked about mailing the others.
    incluiDevedor(322, "CREDOR", "credor@example.com", -10);
    incluiDevedor(323, "PEDRO", "pedro@example.com");
    askBoletos("323").press("OK");
    EXPECT_EQ(clerk.message(),
              "Estes imóveis ficaram sem boleto: o código de barras do banco não comporta o "
              "seu código, valor ou vencimento.\nImóvel 000322, vencimento 10/01/2027, valor "
              "-10,00");
    EXPECT_EQ(clerk.answer("ficaram sem boleto").answer("Enviar e-mails agora ?", "Sim").text("?LOC:Aviso"),
              encerrado);
    EXPECT_THAT(reached(), ElementsAre("maria@example.com", "pedro@example.com"));
    EXPECT_EQ(negados(), "000322 - CREDOR - Sem boleto: o código de barras do banco não comporta o seu "
                         "código, valor ou vencimento (vencimento 10/01/2027, valor -10,00)\r\n");
}

TEST_F(EmailsTest, AFailedMailIsShownAndListedAndStopsNoOther) {
    incluiDevedor(322, "RECUSADO", "refuse@example.com");
    incluiDevedor(323, "CAIU", "drop@example.com");
    // The line break would start another header, so this address is refused with a wording of its
    // own. The two before it fail in the exchange with the server, one by a 550 reply and one by a
    // dropped connection, after which the last tenant is still reached.
    incluiDevedor(324, "CABECALHO", "a@example.com\r\nBcc: b@example.com");
    incluiDevedor(325, "ULTIMO", "ultimo@example.com");
    const QString falhas =
        "000322 - RECUSADO - Falha no envio: 550 No such user\r\n"
        "000323 - CAIU - Falha no envio: Fim de arquivo (Socket foi fechado).\r\n"
        "000324 - CABECALHO - Endereço recusado: Caracter inválido no endereço do e-mail.\r\n";

    askBoletos("325");
    EXPECT_EQ(send("OK").text("Última falha"), "000324 - Caracter inválido no endereço do e-mail.");
    EXPECT_EQ(negados(), falhas);
    clerk.press("Cancela").press("Saída");
    askPix("321", "325");
    send("Sim");
    // Leaving the list deleted the file, so these are the PIX run's own lines. That they equal
    // those of the slip run shows that both windows word each failure alike.
    EXPECT_EQ(negados(), falhas);
    EXPECT_THAT(reached(), ElementsAre("maria@example.com", "ultimo@example.com", "maria@example.com",
                                       "ultimo@example.com"));
}

/// The code that begins each line, and the reason that ends it.
QStringList codesAndReasons(const QString& list) {
    QStringList lines;
    // The name in the middle is dropped: "000324 - QUARTO - Não enviado: x" becomes "000324 Não
    // enviado: x". Property codes have six digits here.
    for (const QString& line : list.split("\r\n", Qt::SkipEmptyParts))
        lines << line.left(6) + " " + line.section(" - ", -1);
    return lines;
}

/// The stop button pressed while the mail to the second is held up before his recipient is taken, or once
/// the server has the whole mail and has yet to answer; or a server that goes down after the second.
enum class Stop { WhileSending, AwaitingTheAnswer, Server };

class StoppedMailing : public EmailsTest, public testing::WithParamInterface<std::tuple<Stop, bool>> {};

TEST_P(StoppedMailing, SaysWhereItStoppedListsThoseNotReachedAndALaterRunMailsOnlyThem) {
    const auto [stop, pix] = GetParam();
    // The server acts on the address: it holds the first before taking the recipient, delays its
    // answer to the second and goes down after the third. The order has to match that of Stop,
    // whose value is the index.
    const char* const trouble[] = {"hold@example.com", "slow@example.com", "quit@example.com"};
    Locatario segundo = incluiDevedor(322, "SEGUNDO", trouble[static_cast<int>(stop)]);
    incluiDevedor(323, "TERCEIRO", "terceiro@example.com");
    incluiDevedor(324, "QUARTO", "quarto@example.com");
    const auto ask = [&](const QString& first) -> Clerk& {
        return pix ? askPix(first, "324") : askBoletos("324", first);
    };
    const auto recipientsOf = [](const SmtpServer& smtp) {
        QStringList recipients;
        for (const ReceivedMail& mail : smtp.received())
            recipients << mail.recipients.join(u' ');
        return recipients;
    };

    ask("321");
    // The action has to be set up before send, which comes back only after the run has ended. It
    // waits for a file that the server writes, not for a time, so the press falls at the same
    // point of the exchange in every run.
    if (stop == Stop::WhileSending)
        clerk.meanwhile([&] { return QFile::exists(server.path("holding")); },
                        [&] { clerk.pressAtOnce("Interrompe"); });
    if (stop == Stop::AwaitingTheAnswer)
        clerk.meanwhile([&] { return QFile::exists(server.path("waiting")); },
                        [&] {
                            // The button is pressed before the server may answer, so the stop is
                            // already pending when the answer comes. The server has the whole mail
                            // by then, so the second tenant counts as reached.
                            clerk.pressAtOnce("Interrompe");
                            writeFile(server.path("answer"), {});
                        });
    send(pix ? "Sim" : "OK");
    const QString why = stop == Stop::Server ? "o servidor de e-mail não responde" : "a pedido do usuário";
    // Who was next, and so where a later run begins.
    const QString next = stop == Stop::WhileSending ? "000322" : "000323";
    EXPECT_THAT(clerk.message().toStdString(),
                AllOf(HasSubstr(("O envio dos e-mails foi interrompido: " + why).toStdString()),
                      HasSubstr(stop == Stop::WhileSending ? "E-mails enviados neste envio: 1."
                                                           : "E-mails enviados neste envio: 2."),
                      HasSubstr(("O próximo seria: " + next + " - ").toStdString()),
                      Not(HasSubstr("de novo"))));
    clerk.answer("foi interrompido");
    EXPECT_EQ(clerk.text("?LOC:Aviso"), "*** TRABALHO INTERROMPIDO ***");
    EXPECT_EQ(clerk.text("?LOC:Mensagem"), "Envio interrompido: " + why);
    const QString notSent = "000324 Não enviado: envio interrompido, " + why;
    const QStringList lines = codesAndReasons(negados());
    switch (stop) {
    case Stop::WhileSending:
        EXPECT_THAT(recipientsOf(server), ElementsAre("maria@example.com"));
        // replace changes the string that it is called on, so each line is made from a copy of
        // notSent.
        EXPECT_THAT(lines, ElementsAre(QString{notSent}.replace("000324", "000322"),
                                       QString{notSent}.replace("000324", "000323"), notSent));
        // The mail broken off is logged as any failure is.
        if (pix)
            EXPECT_THAT(readFile(sandbox.path("program/log.txt")).toStdString(), HasSubstr("\r\n! "));
        break;
    case Stop::AwaitingTheAnswer:
        EXPECT_THAT(recipientsOf(server), ElementsAre("maria@example.com", "slow@example.com"));
        EXPECT_THAT(lines, ElementsAre(QString{notSent}.replace("000324", "000323"), notSent));
        break;
    case Stop::Server:
        EXPECT_THAT(recipientsOf(server), ElementsAre("maria@example.com", "quit@example.com"));
        ASSERT_EQ(lines.size(), 2);
        // The third tenant is the one on whom the lost server is noticed, so he is listed with the
        // connection error. The fourth was not tried and gets the reason of the interruption.
        EXPECT_THAT(lines[0].toStdString(), HasSubstr("000323 Falha no envio: Erro tentando se conectar."));
        EXPECT_EQ(lines[1], notSent);
        break;
    }
    EXPECT_EQ(clerk.press(pix ? "Não" : "Cancela").procedure(), "MostraNegados");
    clerk.press("Saída");

    // From the one named as next to the end of the range, over a server that answers.
    const SmtpServer again;
    // A second server keeps the later run's mails apart from the first. The second tenant's new
    // address matters only where he is next; in the other cases the range starts after him.
    mailThrough(again, store);
    store.set(segundo, LOCT::email, "segundo@example.com");
    ask(next);
    EXPECT_EQ(send(pix ? "Sim" : "OK").text("?LOC:Aviso"), encerrado);
    if (stop == Stop::WhileSending)
        EXPECT_THAT(recipientsOf(again),
                    ElementsAre("segundo@example.com", "terceiro@example.com", "quarto@example.com"));
    else
        EXPECT_THAT(recipientsOf(again), ElementsAre("terceiro@example.com", "quarto@example.com"));
}

std::string nameOf(const testing::TestParamInfo<StoppedMailing::ParamType>& info) {
    // Indexed by the value of Stop, like the addresses in the test, so a new value needs an entry
    // in both places.
    const char* const stops[] = {"ByTheButtonWhileSending", "ByTheButtonAwaitingTheAnswer", "ByTheServer"};
    return std::string{stops[static_cast<int>(std::get<0>(info.param))]} +
           (std::get<1>(info.param) ? "Pix" : "Slips");
}

INSTANTIATE_TEST_SUITE_P(SlipsAndPix, StoppedMailing,
                         testing::Combine(testing::Values(Stop::WhileSending, Stop::AwaitingTheAnswer,
                                                          Stop::Server),
                                          testing::Bool()),
                         nameOf);

class BrokenMailing : public EmailsTest, public testing::WithParamInterface<bool> {};

/// The list of the not served cannot be written once the first mail has gone: the run ends there, as a stop
/// does, and the next run with the same criteria goes on from the one who was next.
TEST_P(BrokenMailing, AnErrorEndsTheRunWhereItWasAndTheNextRunGoesOnFromThere) {
    const bool pix = GetParam();
    incluiDevedor(322, "SEM EMAIL", "");
    incluiDevedor(323, "TERCEIRO", "terceiro@example.com");
    const QString start = pix ? "Sim" : "OK";
    pix ? askPix("321", "323") : askBoletos("323");
    // The file is made read-only after the window is filled in and before the run. Maria's mail
    // needs no line in it and goes out; tenant 322 has no address, so his line is the first write,
    // and it fails.
    writeFile(negadosPath(), {});
    QFile::setPermissions(negadosPath(), QFile::ReadOwner);
    {
        const PermissionsBind bind;
        send(start);
    }
    const QString why = "Não foi possível gravar o arquivo " + negadosPath() + " (Permissão negada)";
    EXPECT_EQ(clerk.message(),
              "O envio dos e-mails foi interrompido: " + why +
                  ".\nE-mails enviados neste envio: 1.\nO próximo seria: 000322 - SEM EMAIL.\nEle e os "
                  "seguintes não puderam ser postos na lista dos que não receberam o e-mail.\n"
                  "Um novo envio desta janela, com os mesmos critérios, continua a partir dele.");
    clerk.answer("foi interrompido");
    EXPECT_EQ(clerk.text("?LOC:Aviso"), "*** TRABALHO INTERROMPIDO ***");
    EXPECT_EQ(clerk.text("?LOC:Mensagem"), "Envio interrompido por um erro");
    EXPECT_THAT(reached(), ElementsAre("maria@example.com"));

    QFile::setPermissions(negadosPath(), QFile::ReadOwner | QFile::WriteOwner);
    // The same window goes on from 322 without asking for the criteria again. Maria is not mailed
    // twice, and the line that could not be written is there now.
    EXPECT_EQ(send(start).text("?LOC:Aviso"), encerrado);
    EXPECT_THAT(reached(), ElementsAre("maria@example.com", "terceiro@example.com"));
    EXPECT_EQ(negados(), "000322 - SEM EMAIL - Sem endereço de e-mail\r\n");
}

INSTANTIATE_TEST_SUITE_P(SlipsAndPix, BrokenMailing, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Pix" : "Slips";
                         });

/// Stopped at the second, then, in the same window, the third has paid and drops out, the second's address
/// is mended, and another window may have listed someone meanwhile.
class GoingOn : public EmailsTest, public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(GoingOn, TheSameWindowMailsOnlyThoseNotReachedAndTakesAwayOnlyTheLinesItAdded) {
    const auto [pix, listedMeanwhile] = GetParam();
    Locatario segundo = incluiDevedor(322, "SEGUNDO", "hold@example.com");
    incluiDevedor(323, "TERCEIRO", "terceiro@example.com");
    incluiDevedor(324, "QUARTO", "quarto@example.com");
    const QString start = pix ? "Sim" : "OK";
    pix ? askPix("321", "324") : askBoletos("324");
    clerk.meanwhile([&] { return QFile::exists(server.path("holding")); },
                    [&] { clerk.pressAtOnce("Interrompe"); });
    send(start).answer("foi interrompido");
    ASSERT_THAT(reached(), ElementsAre("maria@example.com"));
    ASSERT_EQ(codesAndReasons(negados()).size(), 3);

    // This line lands after those that the stop added, so the file no longer ends as the stopped
    // run left it.
    const QString other = "000999 - OUTRO - Sem endereço de e-mail\r\n";
    if (listedMeanwhile)
        writeFile(negadosPath(), readFile(negadosPath()) + cp1252::encode(other));
    const QString before = negados();
    // Both of the third tenant's records have to go for him to owe nothing. The second run then
    // neither mails nor lists him.
    store.select(BAL::chave_03, 323).remove();
    store.select(INA::chave_03, 323).remove();
    store.set(segundo, LOCT::email, "segundo@example.com");
    EXPECT_EQ(send(start).text("?LOC:Aviso"), encerrado);
    EXPECT_THAT(reached(), ElementsAre("maria@example.com", "segundo@example.com", "quarto@example.com"));
    // Lines that are no longer the early end's own are left as they stand.
    EXPECT_EQ(negados(), listedMeanwhile ? before : QString{});
}

INSTANTIATE_TEST_SUITE_P(SlipsAndPix, GoingOn, testing::Combine(testing::Bool(), testing::Bool()),
                         [](const testing::TestParamInfo<GoingOn::ParamType>& info) {
                             return std::string{std::get<0>(info.param) ? "Pix" : "Slips"} +
                                    (std::get<1>(info.param) ? "ListedMeanwhile" : "Alone");
                         });

/// A run that goes on lists its slips without a bar code no second time, passes over one listed without an
/// address even once he has one, and keeps the line another window listed during the mail it broke off.
TEST_F(EmailsTest, ASlipRunThatGoesOnListsEachOnceAndTakesAwayOnlyWhatItsStopListed) {
    incluiDevedor(322, "CREDOR", "credor@example.com", -10);
    Locatario semEmail = incluiDevedor(323, "SEM EMAIL", "");
    Locatario segundo = incluiDevedor(324, "SEGUNDO", "hold@example.com");
    incluiDevedor(325, "QUARTO", "quarto@example.com");
    const QString other = "000999 - OUTRO - Sem endereço de e-mail\r\n";
    const QString kept =
        "000322 - CREDOR - Sem boleto: o código de barras do banco não comporta o seu código, "
        "valor ou vencimento (vencimento 10/01/2027, valor -10,00)\r\n"
        "000323 - SEM EMAIL - Sem endereço de e-mail\r\n" +
        other;
    // The message about slips without a bar code comes up in each run, also in the one that goes
    // on, so both answers are needed every time.
    const auto run = [&]() -> Clerk& {
        return clerk.press("OK").answer("ficaram sem boleto").answer("Enviar e-mails agora ?", "Sim");
    };

    askBoletos("325");
    clerk.meanwhile([&] { return QFile::exists(server.path("holding")); },
                    [&] {
                        // The other window's line is written before the button is pressed, so it
                        // stands ahead of the lines that the stop adds: 322, 323, 999, then 324
                        // and 325. The last two can be taken from the end without touching it.
                        writeFile(negadosPath(), readFile(negadosPath()) + cp1252::encode(other));
                        clerk.pressAtOnce("Interrompe");
                    });
    run().answer("foi interrompido");
    ASSERT_THAT(reached(), ElementsAre("maria@example.com"));
    ASSERT_EQ(codesAndReasons(negados()).size(), 5);

    // This tenant was already dealt with and listed before the stop. The new address comes too
    // late for the run that goes on, which starts at 324.
    store.set(semEmail, LOCT::email, "sem@example.com");
    store.set(segundo, LOCT::email, "segundo@example.com");
    EXPECT_EQ(run().text("?LOC:Aviso"), encerrado);
    EXPECT_THAT(reached(), ElementsAre("maria@example.com", "segundo@example.com", "quarto@example.com"));
    EXPECT_EQ(negados(), kept);
}

TEST_F(EmailsTest, ASlipRunStoppedAndGivenAnotherDocumentDateStartsAfresh) {
    Locatario segundo = incluiDevedor(322, "SEGUNDO", "hold@example.com");
    askBoletos("322");
    clerk.meanwhile([&] { return QFile::exists(server.path("holding")); },
                    [&] { clerk.pressAtOnce("Interrompe"); });
    send("OK").answer("foi interrompido");
    ASSERT_THAT(reached(), ElementsAre("maria@example.com"));

    store.set(segundo, LOCT::email, "segundo@example.com");
    // Any mail sent so far carried the old document date. With a new one the run does not go on
    // but begins again, so Maria gets a second mail.
    clerk.fill("Data do Documento", "02/01/2027");
    EXPECT_EQ(send("OK").text("?LOC:Aviso"), encerrado);
    EXPECT_THAT(reached(), ElementsAre("maria@example.com", "maria@example.com", "segundo@example.com"));
}

/// A press while the run still reads what is owed counts: nothing is asked, and nothing mailed.
TEST_F(EmailsTest, APixRunStoppedBeforeItsQuestionMailsNoOneAndSaysSo) {
    incluiDevedor(322, "SEGUNDO", "segundo@example.com");
    askPix("321", "322");
    // The button is enabled as soon as the run starts, before the question, so the press lands
    // while the debts are being read. Since no question follows, the test uses press instead of
    // send.
    clerk.meanwhile([&] { return clerk.isEnabled("Interrompe"); }, [&] { clerk.pressAtOnce("Interrompe"); });
    clerk.press("Sim");
    EXPECT_THAT(clerk.message().toStdString(),
                AllOf(HasSubstr("O envio dos e-mails foi interrompido: a pedido do usuário."),
                      HasSubstr("E-mails enviados neste envio: 0."),
                      HasSubstr("O próximo seria: 000321 - ")));
    clerk.answer("foi interrompido");
    EXPECT_EQ(clerk.text("?LOC:Aviso"), "*** TRABALHO INTERROMPIDO ***");
    EXPECT_THAT(codesAndReasons(negados()),
                ElementsAre("000321 Não enviado: envio interrompido, a pedido do usuário",
                            "000322 Não enviado: envio interrompido, a pedido do usuário"));
    EXPECT_THAT(reached(), IsEmpty());

    // The next run starts afresh.
    EXPECT_EQ(send("Sim").text("?LOC:Aviso"), encerrado);
    EXPECT_THAT(reached(), ElementsAre("maria@example.com", "segundo@example.com"));
}

TEST_F(EmailsTest, ThePixRunAsksAboutMailingOnlyOnceNothingCanRefuseIt) {
    session.hooks.mayStart = [this](Store&, const QString& command) {
        return command != "Envia_transf_bancaria" || session.user.number == 1;
    };
    session.user = {.number = 1, .login = "VYX"};
    askPix("321", "321");
    // The user changes while the window is open, so permission to open it is not enough: pressing
    // "Sim" checks again. An empty message after the refusal shows that the question about mailing
    // did not follow.
    session.user = {.number = 2, .login = "ANA"};
    clerk.press("Sim").answer("Você não tem permissão");
    EXPECT_EQ(clerk.message(), "");
    EXPECT_EQ(clerk.text("?LOC:Aviso"), "");
    EXPECT_THAT(reached(), IsEmpty());
}

TEST_F(EmailsTest, ARunWhoseLogIsNoFileOrOneOfTheProgramsIsRefusedBeforeItAsksOrSends) {
    const QString log = sandbox.path("program/log.txt");
    const std::pair<const char*, void (*)(const QString&)> kinds[] = {
        {"pipe", makePipe},
        {"device", linkToEndlessDevice},
        {"folder", [](const QString& path) { ASSERT_TRUE(QDir{}.mkdir(path)); }},
    };
    askPix("321", "321");
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        // After the window has cleared the log of its last opening.
        make(log);
        // The refusal comes before the question about mailing. The log is checked by what it is,
        // not by whether it can be opened: a pipe or an endless device could be written to, yet
        // neither is an ordinary file.
        EXPECT_EQ(clerk.press("Sim").message(),
                  "Não foi possível gravar o arquivo " + log + " (Não é um arquivo comum)");
        EXPECT_EQ(clerk.answer("(Não é um arquivo comum)").text("?LOC:Aviso"), "");
        EXPECT_FALSE(QFileInfo{log}.isFile());
        // QFile::remove does not delete a folder, so the second call clears that case and leaves
        // the path free for the next kind.
        QFile::remove(log) || QDir{log}.removeRecursively();
    }
    // Nor one that is a file of the program's own under another name.
    const QString settings = sandbox.path("program/Settings.ini");
    const QByteArray before = readFile(settings);
    // A hard link is an ordinary file, so the check above does not catch it. Writing a log through
    // this name would change Settings.ini itself, which is why its bytes are compared afterwards.
    std::filesystem::create_hard_link(settings.toStdString(), log.toStdString());
    EXPECT_EQ(clerk.press("Sim").message(),
              "Não foi possível gravar o arquivo " + log + " (É um arquivo de configuração do sistema)");
    clerk.answer("(É um arquivo de configuração do sistema)");
    EXPECT_EQ(readFile(settings), before);
    QFile::remove(log);
    EXPECT_THAT(reached(), IsEmpty());
    EXPECT_FALSE(QFile::exists(negadosPath()));
    // Once the path is free, the same window can send: the refusals before left it ready for use.
    EXPECT_THAT(send("Sim").text("?LOC:Mensagem"), "Mensagem enviada com sucesso");
    EXPECT_THAT(readFile(log).toStdString(), HasSubstr("RCPT TO:<maria@example.com>"));
}

TEST_F(EmailsTest, NothingGoesWithoutATrustedServerAndALogin) {
    // Each call opens a window, has its one mail fail and leaves through the list, so the next
    // reason starts with neither an open window nor old lines.
    const auto expectFailure = [&](const QString& reason) {
        askPix("321", "321");
        EXPECT_EQ(send("Sim").text("?LOC:Mensagem"), "Falha ao enviar e-mail");
        EXPECT_EQ(clerk.text("Última falha"), "000321 - " + reason);
        EXPECT_EQ(clerk.press("Não").procedure(), "MostraNegados");
        clerk.press("Saída");
    };
    alteraAgencia([](Usuario& agencia) { agencia.senha_usuario = "errada"; });
    expectFailure("535 5.7.8 Authentication credentials invalid");
    // The log holds the exchange with the server from its greeting on, but not the password.
    EXPECT_THAT(readFile(sandbox.path("program/log.txt")).toStdString(),
                AllOf(HasSubstr("EHLO"), Not(HasSubstr("errada"))));

    mailThrough(server, store);
    setSetting("Mail", "TrustedCertificate", "");
    expectFailure("Erro tentando se conectar. O certificado do servidor não é confiável.");

    // With no server named, the windows do not open at all: each gives a message and no procedure
    // follows.
    alteraAgencia([](Usuario& agencia) { agencia.smtp = ""; });
    EXPECT_EQ(clerk.start(Envia_boletos_email).answer("7-Internet").procedure(), "");
    EXPECT_EQ(clerk.start(Envia_transf_bancaria).answer("4-Internet").procedure(), "");
    EXPECT_THAT(reached(), IsEmpty());
}

TEST_F(EmailsTest, ThePixMailAsksForTheUnpaidRentOnly) {
    const Date dia{5, 3, 2024};
    Locatario locatario = incluiLocatario(7, 7, "JOÃO <b>");
    locatario.cgccpf = "529.982.247-25";
    locatario.cidade = "NITEROI";
    locatario.email = "joao@example.com;ana@example.com";
    store.update(locatario);
    incluiCobranca(7, dia, 1500);
    const auto inclui = [&](CodigoConta conta, Decimal valor, const QString& tipo, Date pagamento = {}) {
        Lancamento linha = incluiLinha(conta, valor, dia);
        linha.codigoimovel = 7;
        linha.tipolancamento = tipo;
        linha.datapagamento = pagamento;
        store.update(linha);
    };
    // Of these three lines one counts. The 150 reduce the rent of 1500 to 1350; the 120 have no
    // type and the 80 are already paid, so both are left out. Counting either of them would change
    // the 1.350,00 expected in the mail.
    inclui({2, 5}, 150, Tipo::recibo);
    inclui({2, 1}, 120, "");
    inclui({1, 2}, 80, Tipo::recibo, dia);
    // Three cases without a mail: property 8 owes 0 and is not even listed, 9 has a debt but no
    // tenant, and 10 has a tenant without an address, who is listed under the name of the person
    // responsible for him.
    incluiDevedor(8, "NADA DEVE", "nada@example.com", 0);
    incluiCobranca(9, dia);
    Locatario semEmail = incluiDevedor(10, "INQUILINO", "");
    store.set(semEmail, LOCT::nomeresponsavel, "RESPONSAVEL");

    askPix("7", "10");
    EXPECT_EQ(send("Sim").text("?LOC:Aviso"), encerrado);
    EXPECT_EQ(negados(),
              "000009 - Imóvel sem locatário ativo\r\n000010 - RESPONSAVEL - Sem endereço de e-mail\r\n");
    // The two addresses, separated by a semicolon in the record, go as recipients of one mail.
    ASSERT_THAT(reached(), ElementsAre("joao@example.com ana@example.com"));
    const ReceivedMail mail = server.received().front();
    EXPECT_EQ(mail.headers["Subject"], "Dados para pagamento por PIX");
    for (const char* text : {"JOÃO &lt;b&gt;", "SILVA &amp; &lt;FILHOS&gt;", "1.350,00", "05/03/2024",
                             "MIL TREZENTOS E CINQUENTA REAIS ***", "cid:message-root.1"})
        EXPECT_THAT(mail.html.toStdString(), HasSubstr(text));
    EXPECT_EQ(mail.html.count("11.222.333/0001-81"), 2);
    ASSERT_EQ(mail.pictures.size(), 1);
    EXPECT_EQ(mail.pictures[0].contentId, "message-root.1");
    EXPECT_THAT(
        codesIn(mail.pictures[0].content),
        ElementsAre("00020126730014br.gov.bcb.pix0114112223330001810233IMOVEL 0007 VENCIMENTO 05/03/2024"
                    "52040000530398654071350.005802BR5916SILVA & <FILHOS>6008CURITIBA62070503***63043C13"));
}

/// Property 321 has a former tenant before its active one; 322 has only a former one.
TEST_F(EmailsTest, NoPixMailGoesToAFormerTenant) {
    Locatario saiu = incluiDevedor(322, "SAIU", "saiu@example.com");
    store.set(saiu, LOCT::situacao, "D");
    askPix("321", "322");
    EXPECT_EQ(send("Sim").text("?LOC:Aviso"), encerrado);
    EXPECT_THAT(reached(), ElementsAre("maria@example.com"));
    // The former tenant of 322 is not named in the list: the line speaks of the property, because
    // no active tenant was found for it.
    EXPECT_EQ(negados(), "000322 - Imóvel sem locatário ativo\r\n");
}

TEST_F(EmailsTest, WithoutAUsableKeyNoPixMailIsSent) {
    const std::pair<QString, QString> cases[] = {
        {"", "Falta uma chave PIX válida"},
        {"12.345.678/0001-00", "A chave PIX \"12.345.678/0001-00\" não é um CPF"},
    };
    // The second key has the form of a CNPJ but the wrong check digits. Both are refused once
    // "Sim" is pressed, and the window is closed so that the next pass opens one with the new key.
    for (const auto& [chave, aviso] : cases) {
        alteraAgencia([&](Usuario& agencia) { agencia.chave_pix = chave; });
        EXPECT_EQ(askPix("321", "321").press("Sim").answer(aviso).text("?LOC:Aviso"), "");
        clerk.closeWindow();
    }
    EXPECT_THAT(reached(), IsEmpty());
}

} // namespace
} // namespace varenso
