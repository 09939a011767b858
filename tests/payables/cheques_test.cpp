/*
 * Tests the printing and marking of cheques, and the window that sets where each item is printed
 * on the form. The fixture stores scheduled bills for two payees and resets the positions;
 * askMarch() then fills in the request, a preview shows the cheques, and the answer after it marks
 * the bills with their numbers. The marks are read back to show which bills shared a cheque, and
 * that a cancelled or failed run leaves none.
 */
#include "base/ini_file.h"
#include "payables/payables_test.h"
#include "payables/rules/cheques.h"
#include "payables/rules/formulario_de_cheque.h"
#include "payables/windows/ajusta_cheques.h"
#include "payables/windows/emissao_cheques.h"

namespace varenso {
namespace {

using testing::Each;
using testing::ElementsAre;

// Payee 9 has one bill of 20 and payee 5 has three, settled at 100, 50 and 0. Their valor of 999
// differs on purpose: a cheque that added it up would not show 150,00.
struct ChequesTest : PayablesTest {
    ChequesTest() {
        addBill({.data_cheque = march(10), .favorecido = 9, .valor_baixa = 20});
        for (const int baixa : {100, 50, 0})
            addBill({.valor = 999, .data_cheque = march(10), .favorecido = 5, .valor_baixa = baixa});
        clerk.start(AjustaCheques).press("Restaura posições originais").press("Sim");
    }

    // The issue date is left blank, so a test that needs one has to fill it in. The window stays
    // open for further steps.
    Clerk& askMarch() {
        return clerk.start(EmissaoCheques)
            .fill("Data, de", "10/03/2026")
            .fill("Até", "31/03/2026")
            .fill("Local", "Niterói");
    }

    /// In the order of insertion.
    QStringList marks() {
        // A bill without a cheque reads "NÃO" and one with a cheque "SIM" and its number, such as
        // SIM1235.
        QStringList all;
        for (const ContaPagar& item : store.select<ContaPagar>())
            all << item.cheque_emitido + item.num_cheque;
        return all;
    }

    Progress progress;
};

TEST_F(ChequesTest, OneChequeToAPageForEachPayeeAndTheSameAreMarked) {
    askMarch().fill("Data a Emitir", "07/08/2026");
    const PdfReader pdf = previewed();
    EXPECT_EQ(pdf.pageCount(), 2);
    EXPECT_EQ(pdf.pageSize(), QSize(216, 76));
    // 100 + 50 + 0 make 150 on a single cheque. The words fit on the first line, so the second is
    // filled with 70 asterisks.
    EXPECT_THAT(pdf.lines(1), ElementsAre("*********150,00", "cento e cinquenta reais ***", QString(70, u'*'),
                                          "ADM CORCOVADO", "Niterói 07 agosto 2026"));

    clerk.fill("Último Cheque Emitido", "1234").press("Sim");
    // Numbers go on from the last one issued: 1235 for the three bills of payee 5 and 1236 for
    // payee 9, whose bill was stored first. The bill settled at 0 belongs to its group and is
    // marked too.
    EXPECT_THAT(marks(), ElementsAre("SIM1236", "SIM1235", "SIM1235", "SIM1235"));

    clerk.press("Sim").answer("PREVISÃO", "Sim").press("OK").answer("Sem Previsão.");
    EXPECT_EQ(clerk.procedure(), "EmissaoCheques_2");
}

TEST_F(ChequesTest, BillsScheduledWithNothingSettledAreNamed) {
    addBill({.adm = 8, .codigo_da_conta_2 = 115, .valor = 80, .data_cheque = march(20), .favorecido = 9});
    // Starting on the 20th leaves the fixture's bills out, so the only one found has nothing to
    // pay.
    askMarch().fill("Data, de", "20/03/2026").press("Sim").answer("PREVISÃO", "Sim");
    EXPECT_EQ(clerk.message(), "Nenhum cheque a emitir. Estes itens têm data do cheque, mas não têm "
                               "\"Valor da baixa\":\nImóvel 000008, vencimento 10/03/2026, conta 2.115 "
                               "Reparos, valor 80,00");
    clerk.press("Ok");
    EXPECT_EQ(clerk.procedure(), "EmissaoCheques_2");

    // Beside cheques that are printed, they are named all the same.
    clerk.press("Não");
    askMarch().press("Sim").answer("PREVISÃO", "Sim");
    EXPECT_THAT(clerk.message().toStdString(), testing::HasSubstr("ficam fora dos cheques:\nImóvel 000008"));
    EXPECT_EQ(clerk.press("Ok").previewReport().pages.size(), 2);
}

TEST_F(ChequesTest, ABlankIssueDatePrintsBlankAndLongNumbersAreKept) {
    askMarch();
    EXPECT_EQ(previewed().lines(2).last(), "Niterói");
    clerk.fill("Último Cheque Emitido", "9999999999").press("Sim");
    // The number after ten nines has eleven digits, more than 32 bits can hold, and must not be
    // cut.
    EXPECT_EQ(marks().last(), "SIM10000000000");
}

TEST_F(ChequesTest, OnlyScheduledGroupsWithSomethingToPayTakeANumber) {
    addBill({.data_cheque = march(1), .valor_baixa = 5});
    addBill({.data_cheque = march(2), .favorecido = 5});
    addBill({.data_cheque = march(3), .favorecido = 5, .valor_baixa = -5});
    addBill({.favorecido = 5, .valor_baixa = 5});
    // The start is open, yet the bill without a cheque date stays out. The groups of 2 and 3 March
    // come to 0 and -5 and use up no number, so 1 goes to 1 March and 2 and 3 to the two payees of
    // the 10th.
    AtualizaChequesEmitidos(store, {{{}, march(31)}}, progress);
    EXPECT_THAT(marks(), ElementsAre("SIM3", "SIM2", "SIM2", "SIM2", "SIM1", "NÃO", "NÃO", "NÃO"));
}

TEST_F(ChequesTest, ACancelOrAFailedWriteMarksNothing) {
    progress.cancelAfter(1);
    EXPECT_THROW(AtualizaChequesEmitidos(store, {{march(1), march(31)}}, progress), Cancelled);
    EXPECT_THAT(marks(), Each("NÃO"));

    // The first write succeeds and the second fails, so unmarked bills afterwards mean that the
    // first was undone.
    database.observe(CON::table, [writes = 0](Store&, const Change&) mutable {
        if (++writes == 2)
            throw Error{Fault::System, "Disco cheio"};
    });
    askMarch().press("Sim").previewReport();
    clerk.press("Sim").answer("Disco cheio");
    EXPECT_THAT(marks(), Each("NÃO"));
    EXPECT_NE(clerk.processes().last(), "Processo Completado");
}

TEST_F(ChequesTest, TheCalibrationKeepsWhatItShowsHoweverItIsClosed) {
    const IniFile positions{"POSCHEQUES.INI"};
    ASSERT_TRUE(QFile::remove(positions.path()));
    clerk.start(AjustaCheques);
    QStringList keys;
    for (const auto& [chave, rotulo] : formularioDeCheque().campos)
        keys << chave + u'X' << chave + u'Y';
    // Eight items, each with an X and a Y, give 16 keys. Without a file they show 0, and closing
    // the window writes all of them.
    ASSERT_EQ(keys.size(), 16);
    for (const QString& key : keys)
        EXPECT_EQ(clerk.text(u'?' + key), "0") << key.toStdString();
    clerk.closeWindow();
    EXPECT_THAT(positions.keys("LinhaColuna"), testing::UnorderedElementsAreArray(keys));
    for (const QString& key : keys)
        EXPECT_EQ(positions.text("LinhaColuna", key), "0") << key.toStdString();

    // Each way of closing gets an amount of its own, so a value left by the one before cannot pass
    // for a new one.
    const std::vector<std::pair<QString, std::function<void()>>> closings{
        {"2400", [&] { clerk.press("Sim"); }},
        {"2500", [&] { clerk.press("Não"); }},
        {"2600", [&] { clerk.closeWindow(); }},
        {"2700", [&] { clerk.key(Qt::Key_Escape); }},
        {"2800",
         [&] { clerk.start([](Activity& activity) { return activity.session().closeOthers(activity); }); }},
    };
    for (const auto& [amount, close] : closings) {
        clerk.start(AjustaCheques).fill("Valor", amount);
        close();
        EXPECT_EQ(clerk.procedure(), "");
        EXPECT_EQ(positions.text("LinhaColuna", "ValorX"), amount);
    }
    // The factory positions are kept by "Não" as well.
    clerk.start(AjustaCheques).press("Restaura posições originais").press("Não");
    EXPECT_EQ(positions.text("LinhaColuna", "ValorX"), "5150");
    // Typed, and not yet left.
    clerk.start(AjustaCheques).focus("Valor").key(QKeySequence::SelectAll).type("2500").press("Não");
    EXPECT_EQ(positions.text("LinhaColuna", "ValorX"), "2500");

    const Document cheques = askMarch().press("Sim").previewReport();
    const PageText amount = cheques.pages.first().texts().first();
    EXPECT_EQ(amount.text.toString(), "*********150,00");
    // The 2500 kept above puts the amount 3.5 inches from the left edge.
    EXPECT_NEAR(amount.origin.x(), 3.5 * millimetresPerInch, 0.01);

    // A position file that cannot be written is said so. "Sim" stays for another try; the others leave.
    ASSERT_TRUE(QFile::remove(positions.path()) && QDir{}.mkpath(positions.path()));
    clerk.press("Não").start(AjustaCheques).fill("Valor", "2600").press("Sim").answer("POSCHEQUES.INI");
    EXPECT_EQ(clerk.procedure(), "AjustaCheques");
    clerk.press("Não").answer("POSCHEQUES.INI");
    EXPECT_EQ(clerk.procedure(), "EmissaoCheques");
}

// The first line takes 100 characters and the second 70. Up to three asterisks close the words, as
// far as they fit: 98 characters leave room for a blank and one asterisk, and so do 168, with 68
// on the second line.
TEST(LinhasDoExtenso, TheWordsAreCutAtAHundredAndClosedWithWhatFits) {
    const auto x = [](int count) { return QString(count, u'x'); };
    EXPECT_EQ(linhasDoExtenso(x(98)), std::pair(QString{x(98) + " *"}, QString(70, u'*')));
    EXPECT_EQ(linhasDoExtenso(x(101)), std::pair(x(100), QString{"x ***"}));
    EXPECT_EQ(linhasDoExtenso(x(168)), std::pair(x(100), QString{x(68) + " *"}));
}

} // namespace
} // namespace varenso
