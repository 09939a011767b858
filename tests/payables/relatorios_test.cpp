/*
 * Runs each payables report from its request form and compares the text of the previewed or saved
 * PDF with whole expected lines. A test stores bills through the fixture, fills the ranges by
 * label and reads the lines below a column title, so order, grouping and totals are checked
 * together. Labels repeat within a form: "Até#2" is the second field called "Até", and which range
 * it closes depends on the ranges that come before it.
 */
#include "base/folders.h"
#include "payables/payables_test.h"
#include "payables/windows/emissao_cheques.h"
#include "payables/windows/emissao_docs.h"
#include "payables/windows/emissao_vauchers.h"
#include "payables/windows/plano_de_contas.h"
#include "payables/windows/relacao_cheques_emitidos.h"
#include "payables/windows/relacao_contas_baixadas.h"
#include "payables/windows/relacao_contas_pagar.h"

namespace varenso {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct RelatoriosTest : PayablesTest {
    // The label of the closing date is a parameter because a form that also asks for properties
    // has an earlier "Até".
    Clerk& fillMarch(const QString& ate = "Até") {
        return clerk.fill("Data, de", "01/03/2026").fill(ate, "31/03/2026");
    }

    Clerk& fillImoveisAndMarch(const QString& first = "7", const QString& last = "8") {
        clerk.fill("Imóvel, de", first).fill("Até", last);
        return fillMarch("Até#2");
    }

    /// The previewed report from below the line that holds a column's title.
    QStringList linesBelow(const QString& title) {
        QStringList lines = previewed().lines();
        // The condition does the work: takeFirst drops each line, the title's own included. When
        // no line holds the title the result is empty, so a comparison fails instead of looping.
        while (!lines.isEmpty() && !lines.takeFirst().contains(title)) {
        }
        return lines;
    }
};

TEST_F(RelatoriosTest, TheReportsAskWithTheExclamationAndSayThatNothingCameOutWithInformation) {
    // The flag tells whether the form asks for a property range, which decides whether the closing
    // date is "Até" or "Até#2".
    const std::pair<Task<> (*)(Activity&), bool> reports[] = {{RelacaoContasPagar, false},
                                                              {RelacaoContasBaixadas, false},
                                                              {RelacaoChequesEmitidos, true},
                                                              {EmissaoDOCs, true},
                                                              {EmissaoVauchers, true}};
    for (const auto& [report, byProperty] : reports) {
        if (clerk.start(report); byProperty)
            clerk.fill("Imóvel, de", "7").fill("Até", "8");
        // The fixture stores no bills, so any period would do; the question still comes first, and
        // only after it the word that nothing is to be printed.
        clerk.fill("Data, de", "01/01/2020").fill(byProperty ? "Até#2" : "Até", "31/01/2020").press("Sim");
        EXPECT_EQ(clerk.messageIcon(), "Atenção") << clerk.title().toStdString();
        clerk.press("Não");
        EXPECT_EQ(clerk.messageIcon(), "Informação") << clerk.message().toStdString();
        clerk.answer("Nada a Imprimir.").press("Não");
    }
    EXPECT_FALSE(hasPrinted());
}

TEST_F(RelatoriosTest, BillsAreTotalledByDueDateOrByTheDayAndValueOfTheirSettlement) {
    // Property 8 is stored first and has to be listed second, so the order cannot come from
    // insertion.
    addBill({.adm = 8,
             .codigo_da_conta_2 = 115,
             .valor = 234.50_dec,
             .data_baixa = march(12),
             .valor_baixa = 234.50_dec});
    addBill({.docum_recebido = "SIM",
             .emite_doc = "NÃO",
             .valor = 1000,
             .data_cheque = march(11),
             .num_cheque = "77",
             .data_baixa = march(12),
             .valor_baixa = 990});
    // Due one day after the period ends, it must stay out of the first report; with no settlement
    // it must stay out of the second too, even when the opening date is blank.
    addBill({.vencimento = {1, 4, 2026}, .valor = 1});

    clerk.start(RelacaoContasPagar);
    fillMarch();
    // Due amounts are added here: 1.000,00 + 234,50 = 1.234,50.
    EXPECT_THAT(linesBelow("Emite Doc."),
                ElementsAre("Vencimento: 10/03/2026", "000007 RUA DAS FLORES 7 Condomínio SIM NÃO 1.000,00",
                            "000008 RUA DO SOL 8 Reparos 234,50", "Total Data> 1.234,50"));
    // This form has no property range, so "Até#2" closes the accounts. The range 2/115 to 2/115
    // leaves only the 234,50.
    clerk.fill("Conta, de", "2").fill("Conta, de+1", "115").fill("Até#2", "2").fill("Até#2+1", "115");
    EXPECT_THAT(previewed().lines(), Contains("Total Data> 234,50"));

    clerk.press("Não").start(RelacaoContasBaixadas).fill("Data, de", "");
    // Settled values are added under the settlement day: 990,00 + 234,50 = 1.224,50, although the
    // first bill was due for 1.000,00.
    EXPECT_THAT(linesBelow("D. cheque"),
                ElementsAre("Data da Baixa: 12/03/2026",
                            "000007 RUA DAS FLORES 7 Condomínio 11/03/2026 77 990,00",
                            "000008 RUA DO SOL 8 Reparos 234,50", "Total Data> 1.224,50"));
}

TEST_F(RelatoriosTest, AnIssuedChequeIsListedWholeForWhatItPaid) {
    const auto addIssued = [&](int imovel, const char* numero, Decimal valor, Decimal baixa) {
        addBill({.adm = imovel,
                 .valor = valor,
                 .data_cheque = march(1),
                 .num_cheque = numero,
                 .cheque_emitido = "SIM",
                 .valor_baixa = baixa});
    };
    // One cheque number pays bills of two properties, for 990,00 and 234,50.
    addIssued(7, "000123", 1000, 990);
    addIssued(8, "000123", 234.50_dec, 234.50_dec);
    // With nothing settled, the bill's own 40,00 is listed.
    addIssued(8, "", 40, 0);
    addIssued(7, "124", 1, 1);
    // The fixture marks this one as not issued, so it is missing from the list in spite of its
    // cheque date.
    addBill({.adm = 8, .data_cheque = march(1), .valor_baixa = 1});

    clerk.start(RelacaoChequesEmitidos);
    // Asking for property 8 alone still brings property 7's line, because a cheque with any bill
    // in the range is listed whole. The amounts run on within a cheque: 990,00, then 990,00 +
    // 234,50 = 1.224,50. Cheque 124 paid only property 7 and is left out.
    fillImoveisAndMarch("8", "8");
    EXPECT_THAT(linesBelow("Finalidade:"),
                ElementsAre("Data do cheque: 01/03/2026", "Nº do cheque:", "000008 RUA DO SOL 8 40,00",
                            "Total do cheque> 40,00", "Nº do cheque: 000123",
                            "000007 RUA DAS FLORES 7 990,00", "000008 RUA DO SOL 8 1.224,50",
                            "Total do cheque> 1.224,50"));
    // A range of 0 to 0 does not restrict the properties, so cheque 124 appears.
    fillImoveisAndMarch("0", "0");
    EXPECT_THAT(previewed().lines(), Contains("Nº do cheque: 124"));
}

TEST_F(RelatoriosTest, AnOverdueBillWithoutAPayeeGoesToTheOwnersWholeKey) {
    // 59 letters and the 11 characters of the ending make a key of 70, too long for one line of
    // its column.
    const QString chave = QString(59, u'm') + "@banco.test";
    store.insert(Locador{
        .codigoloca = 2, .cgccpfcont = "529.982.247-25", .nomecorren = "MARIA SOUZA", .chave_pix = chave});
    store.insert(Locatario{.codigoimov = 7, .cliente = 1, .situacao = "I"});
    // Only this row, with situacao "A", has the cliente that equals the stored Locador's
    // codigoloca; the "I" row's 1 matches none.
    store.insert(Locatario{.codigoimov = 7, .cliente = 2, .situacao = "A"});
    addBill({.valor = 30, .data_cheque = march(1), .favorecido = 5});
    addBill({.vencimento = {25, 2, 2026}, .valor = 80, .data_cheque = march(5)});
    // Without a cheque date this bill is not listed, even with the opening date blank.
    addBill({.valor = 1});

    clerk.start(EmissaoDOCs);
    fillImoveisAndMarch().fill("Data, de", "");
    QStringList lines = linesBelow("Chave PIX:");
    EXPECT_EQ(lines.takeLast(), "000005 ADM CORCOVADO adm@pix.test 30,00");
    // The amount stands among the pieces of the wrapped key, so it is taken out before the joined
    // lines are compared; a lost character of the key would show.
    EXPECT_EQ(lines.join("").remove(" 80,00"), "MARIA SOUZA 529.982.247-25 " + chave);
}

TEST_F(RelatoriosTest, FourVouchersToAPageForTheAccountsInRange) {
    for (const int numero : {1, 9, 10, 20})
        store.insert(Conta{.codigoconta_1 = 2, .codigoconta_2 = numero});
    for (int day = 1; day <= 5; ++day)
        addBill({.periodo_doc = "032026", .valor = day, .data_cheque = march(day), .finalidade = "Cota"});

    clerk.start(EmissaoVauchers);
    fillImoveisAndMarch().fill("Local e Data", "Rio, 5 de março");
    // The vouchers' form has three ranges, so the accounts close with "Até#3". All five bills are
    // of 2/005, inside 1 to 9.
    clerk.fill("Conta, de", "2").fill("Conta, de+1", "1").fill("Até#3", "2").fill("Até#3+1", "9");
    const PdfReader pdf = previewed();
    // Five vouchers at four to a page leave the fifth, of 5,00, alone on page 2.
    EXPECT_EQ(pdf.pageCount(), 2);
    EXPECT_THAT(pdf.lines(2),
                ElementsAre("SAÍDAS Operações de caixa", "(pagamentos)", "000007 RUA DAS FLORES 7",
                            "PAGAMENTO DE: Condomínio", "Cota 03/2026", "5,00", "Rio, 5 de março"));

    // 2/005 lies outside 10 to 20, so no voucher is left.
    clerk.fill("Conta, de+1", "10").fill("Até#3+1", "20");
    clerk.press("Sim").answer("PREVISÃO", "Sim").press("OK").answer("Sem Previsão.");

    // A cheque prints a place, not the vouchers' place and date.
    clerk.start(EmissaoCheques);
    EXPECT_EQ(clerk.text("Local"), "");
}

TEST_F(RelatoriosTest, TheChartIsListedUnderItsGroupsAndSavedAsAPdf) {
    store.insert(Conta{.codigoconta_1 = 1,
                       .codigoconta_2 = 1,
                       .descricao = "Aluguel",
                       .transporte = "SIM",
                       .percentualtaxa = 7.5_dec});
    store.insert(Conta{.codigoconta_1 = 1, .codigoconta_2 = 2, .descricao = "Multa"});

    clerk.start(ListagemPlanoDeContas).openPreview("PDF").press("Sai sem imprimir");
    const QStringList lines = PdfReader{readFile(programFile("PlanoDeContas.PDF"))}.lines();
    EXPECT_THAT(lines, testing::IsSupersetOf({"Percentual", "da Taxa"}));
    // Group 1 is headed RECEITAS and group 2 DESPESAS. The second code is padded to three digits,
    // and an account without a rate shows 0,00.
    EXPECT_THAT(lines.mid(lines.indexOf("RECEITAS")),
                ElementsAre("RECEITAS", "1 001 Aluguel SIM 7,50", "1 002 Multa 0,00", "DESPESAS",
                            "2 005 Condomínio 0,00", "2 115 Reparos 0,00"));
}

} // namespace
} // namespace varenso
