/*
 * Drives the payables browse and its header form as a clerk would, through keys, field labels and
 * buttons, and then checks both what the windows show and what the store holds. Bills hang from a
 * header, which stands for one month and one property, so the tests open the browse on a month,
 * reach the header form with F2 or F4 and enter bills there. Clerk, store and session work on the
 * same data, which lets a test change the user while a form is open.
 */
#include "payables/payables_test.h"
#include "payables/windows/pesquisa_contas_pagar.h"

#include <QTableView>

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString semItens = "Não é possível abandonar sem antes incluir um item";

struct LancamentosTest : PayablesTest {
    Clerk& browse(const QString& mes = "3", const QString& ano = "2026") {
        return clerk.start(PesquisaContasPagar).fill("Período", mes).fill("Período+1", ano);
    }

    QStringList headers() {
        QStringList all;
        // Rows come in key order, month before property, so 202603/8 is listed ahead of 202604/8.
        for (const Pagamento& header : store.select(PAG::chave_01))
            all << header.periodo + u'/' + QString::number(header.adm);
        return all;
    }
};

TEST_F(LancamentosTest, AHeaderIsStoredFirstNeedsABillAndTakesItsBillsAlong) {
    browse().key(Qt::Key_F2).press("OK");
    EXPECT_THAT(headers(), ElementsAre("202603/7"));
    // Cancela and OK are both refused while the header has no bill. Escape and closing the window
    // do not leave it either, since F2 must still open the bill's form afterwards.
    clerk.press("Cancela").answer(semItens).press("OK").answer(semItens);
    clerk.key(Qt::Key_Escape).closeWindow().key(Qt::Key_F2);

    clerk.fill("Conta", "2").fill("Conta+1", "115").fill("Valor", "1234,50");
    // 000005 draws a message and is typed again; 010005, with 01 in front, is accepted and stored
    // as typed.
    clerk.fill("Período do DOC", "000005").answer("Parcela 01 de 05").fill("Período do DOC", "010005");
    // A due date must fall in the header's own period, 03/2026: April fails on the month, 2025 on
    // the year, and a refused date is blanked.
    clerk.fill("Vencimento", "10/04/2026").answer("O mês informado deve ser 03. Digite corretamente !");
    EXPECT_EQ(clerk.text("Vencimento"), "");
    clerk.fill("Vencimento", "10/03/2025").answer("O ano informado deve ser 2026. Digite corretamente !");
    clerk.fill("Vencimento", "10/03/2026").press("OK");

    const ContaPagar item = *store.find(CON::chave_02, 7, "202603");
    // The first three were not filled in, so they are what the form gives a new bill.
    EXPECT_THAT((QStringList{item.emite_doc, item.docum_recebido, item.cheque_emitido, item.periodo_doc}),
                ElementsAre("NÃO", "SIM", "NÃO", "010005"));
    EXPECT_THAT(clerk.lines("Browse:1"), ElementsAre("2|115|Reparos|10/03/2026|1.234,50||0,00"));
    clerk.press("OK");
    EXPECT_THAT(clerk.lines("List:2"), ElementsAre("000007|2|115|Reparos|10/03/2026|1.234,50||0,00"));
    // The row in TIJUCA is property 8, which has no header, so there is nothing to list or to
    // delete.
    clerk.click("TIJUCA", "List");
    EXPECT_THAT(clerk.lines("List:2"), IsEmpty());
    EXPECT_FALSE(clerk.isEnabled("F6 Exclui"));

    clerk.click("CENTRO", "List").key(Qt::Key_F6).answer("excluir");
    EXPECT_THAT(headers(), IsEmpty());
    EXPECT_FALSE(store.select<ContaPagar>().exists());
    EXPECT_THAT(clerk.lines("List:2"), IsEmpty());
}

TEST_F(LancamentosTest, ABillIsNotWrittenOnceTheLoginChangesToAnOperatorWhoMayNot) {
    ensureFirstOperator(store);
    const Operator supervisor = operators(store).front();
    Supervision supervision{store, supervisor.number};
    const Operator reader = supervision.add({.login = "ANA", .name = "Ana"});
    supervision.setRights(reader.number, mainArea, accessRight | Relatorios);
    session.user = supervisor;
    // The header is stored while the supervisor is still logged in, so the later refusal concerns
    // the bill alone.
    browse().key(Qt::Key_F2).press("OK");
    clerk.key(Qt::Key_F2).fill("Conta", "2").fill("Conta+1", "115").fill("Valor", "1234,50");
    clerk.fill("Vencimento", "10/03/2026");
    // "Troca Login" while the bill's form waits.
    session.user = reader;
    // The right is checked against the session's user at the moment of saving, not the one who
    // opened the form.
    clerk.press("OK").answer("Você não tem permissão de acesso a esta função.");
    EXPECT_FALSE(store.select<ContaPagar>().exists());
}

TEST_F(LancamentosTest, TheBillsShowTheirDueDatesOnBlueAndTheirSettlementsOnPink) {
    addBill({.valor = 10});
    addBill({.codigo_da_conta_2 = 115, .valor = 20});
    browse().key(Qt::Key_F4);
    const QAbstractItemModel& bills = *clerk.window().widget().findChild<QTableView*>()->model();
    const auto backgrounds = [&](int row) {
        QStringList colours;
        for (int column = 0; column < bills.columnCount(); ++column) {
            const QVariant colour = bills.index(row, column).data(Qt::BackgroundRole);
            colours << (colour.isValid() ? colour.value<QColor>().name() : "plain");
        }
        return colours;
    };
    const QString blue = "#8080ff", pink = "#ff80c0", grey = "#c0c0c0", plain = "plain";
    // The first row differs from the second in its first three columns only; the date and
    // settlement columns keep their colours in both.
    EXPECT_THAT(backgrounds(0), ElementsAre(grey, grey, grey, blue, blue, pink, pink));
    EXPECT_THAT(backgrounds(1), ElementsAre(plain, plain, plain, blue, blue, pink, pink));
}

TEST_F(LancamentosTest, NoHeaderIsInsertedForAMonthThatIsNotInTheCalendar) {
    // The month is checked before the year: 99 with year 0 is answered for its month. A year of 26
    // counts as not given.
    for (const auto& [mes, ano, warning] : {std::tuple{"0", "0", "O mês deve ser informado na inclusão !"},
                                            {"13", "2026", "O mês deve estar entre 1 e 12"},
                                            {"99", "0", "O mês deve estar entre 1 e 12"},
                                            {"3", "26", "O ano deve ser informado na inclusão !"}})
        browse(mes, ano).key(Qt::Key_F2).answer(warning).press("Saída");
    EXPECT_THAT(headers(), IsEmpty());
}

TEST_F(LancamentosTest, EachBrowseKeepsItsOwnMonthAndAnEmptyHeaderDoesNotHoldTheProgramUp) {
    browse().key(Qt::Key_F2);
    // The April browse is opened last, yet the waiting form still stores 202603, the month of the
    // browse it came from.
    browse("4").switchTo("CadastraContasPagar").press("OK");
    EXPECT_THAT(headers(), ElementsAre("202603/7"));

    // The header stored above has no bill and would refuse Cancela, but closing all windows from
    // the session must still get through.
    clerk.start([](Activity& activity) { return activity.session().closeOthers(activity); });
    EXPECT_THAT(session.windows(), IsEmpty());
}

TEST_F(LancamentosTest, TheBarReachesOtherMonthsWhoseBillsKeepTheirOwnDueDates) {
    store.insert(Locatario{.codigoimov = 8, .cliente = 1, .nomelocata = "ANTIGO", .situacao = "I"});
    // Both rows share property and cliente; the form has to pick the one whose situacao is "A".
    store.insert(Locatario{.codigoimov = 8, .cliente = 1, .nomelocata = "ATUAL", .situacao = "A"});
    addBill({.valor = 10});
    addBill({.adm = 8, .vencimento = {10, 4, 2026}, .valor = 20});

    // The browse is on March, but the bar steps from 202603/7 to the next header by key, 202604/8.
    browse().key(Qt::Key_F4).key(Qt::CTRL | Qt::Key_Right);
    EXPECT_EQ(clerk.text("Locatário"), "ATUAL");
    clerk.key(Qt::Key_F4).fill("Valor", "25").press("OK");
    const ContaPagar april = *store.find(CON::chave_02, 8);
    EXPECT_EQ(april.valor, 25);
    EXPECT_EQ(april.vencimento, Date(10, 4, 2026));

    // A new header is of the browse's month, and whatever saves it inserts it.
    clerk.press("Inclui").key(Qt::Key_F2).fill("Vencimento", "11/03/2026").press(Tool::Next);
    clerk.fill("Vencimento", "12/03/2026").press("OK");
    EXPECT_EQ(clerk.lines().size(), 2);
    EXPECT_THAT(headers(), ElementsAre("202603/7", "202603/8", "202604/8"));

    // 202603/8 exists by now, so moving on would insert it twice; the form stays with a message
    // and the count remains three.
    clerk.press("Inclui").key(Qt::CTRL | Qt::Key_Right);
    EXPECT_NE(clerk.message(), "") << "the header is there already";
    clerk.press("Ok").press("Cancela");
    EXPECT_EQ(clerk.procedure(), "PesquisaContasPagar");
    EXPECT_EQ(headers().size(), 3);
}

} // namespace
} // namespace varenso
