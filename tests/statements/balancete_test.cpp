/*
 * Checks the statements of landlords and of their additional owners, on paper and in the mail,
 * against rows put into a test store. The expected cents come out if the running balance is
 * multiplied by the owner's percentage and rounded after each paid line, in order of payment, and
 * the line gets the difference. Pages for additional owners are made from a work file that
 * GravaArquivoTrabalhoAdi writes first, in the order the page wants. So a test adds its rows and
 * sets the period, updates the balance where it needs to, and renders last.
 */
#include "base/code_page.h"
#include "billing/rules/atualiza_saldos.h"
#include "core/tables/agency.h"
#include "statements/pages/balancete.h"
#include "statements/pages/gera_balancete_email.h"
#include "statements/statements_test.h"

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Looks for an exact match on the first page. If there is none, the default QColor is invalid and
// equals none of the inks, so the comparison fails instead of passing by chance.
QColor colourOf(const Document& document, const QString& text) {
    for (const PageText& each : document.pages.first().texts())
        if (each.text == text)
            return each.face.color;
    return {};
}

class BalanceteTest : public StatementsTest {
protected:
    // Crédito: is the last column heading, so cutting there leaves the clients' lines without the
    // page head.
    QStringList statement() { return linesAfter("Crédito:", pagesOf(Balancete_1, criteria)); }

    // Writes the work file anew on each call, so rows inserted between two calls are picked up.
    // Paper takes it by due date, while the mail tests ask for PorImovel.
    QStringList additionalOwners() {
        const Balancetes gathered{
            criteria,
            GravaArquivoTrabalhoAdi(store, criteria, OrdemDasLinhas::PorVencimento, store, progress)};
        return linesAfter("Crédito:", pagesOf(BalanceteAdi_3, gathered));
    }
};

TEST_F(BalanceteTest, PrintsThePaidLinesAndBothBalancesInTheLandlordsShare) {
    criteria.mensagem = "Boas festas!";
    const Document document = pagesOf(Balancete_1, criteria);
    // Landlord 7 has a half share: his full balances are 200,00 and 1.550,00, as the last test
    // shows. The page adds up: 100,00 + 500,00 - 50,00 + 225,00 = 775,00.
    EXPECT_THAT(linesAfter("VARENSO", document),
                ElementsAre("Página: 1", "Demonstrativo de Receitas/Despesas, de: 01/12/2026 até: 31/12/2026",
                            "Ref: Dezembro 2026", "Conta: Complemento: Débito: Crédito:",
                            "Cliente: 000007 MARIA SOUZA Saldo Anterior: 100,00 CR",
                            "Imóvel: 000005 RUA DAS FLORES, 5", "1 001 Aluguel 12/2026 500,00",
                            "2 001 Taxa de Adm 12/2026 50,00", "Totais> 50,00 500,00",
                            "Imóvel: 000008 AV. BRASIL, 8", "1 001 Aluguel 12/2026 225,00", "Totais> 225,00",
                            "Saldo Atual do Cliente> 775,00 CR", "Boas festas!"));
    EXPECT_EQ(colourOf(document, "100,00"), ink::blue);
}

TEST_F(BalanceteTest, EachLandlordHasHisOwnBalancesAndLinesThatAddUpToTheirChange) {
    store.insert(Locador{.codigoloca = 9, .nomelocado = "PEDRO", .percentual_rateio = 50});
    // The later of these two balances opens the period: half of -20,01 is -10,005, rounded away
    // from zero to -10,01.
    addBalance(9, {31, 10, 2026}, -80.01_dec);
    addBalance(9, {30, 11, 2026}, -20.01_dec);
    addLine(20, contaAluguel, 0.01_dec, {5, 11, 2026}, day(2), 9);
    addLine(20, iptu, 0.01_dec, day(1), day(1), 9);
    // The latest balance closes the period, although it is zero and not the last by property.
    addBalance(9, day(15), 999, 200);
    addBalance(9, day(31), 0, 10);

    // The IPTU, paid first, takes the half cent.
    const Document document = pagesOf(Balancete_1, criteria);
    // 775,00 stands in the closing line of landlord 7, so what follows belongs to landlord 9. His
    // closing balance is the stored one and not a sum over the page, which would give -10,00. The
    // rent, whose share is zero, prints without an amount.
    EXPECT_THAT(linesAfter("775,00", document),
                ElementsAre("Cliente: 000009 PEDRO Saldo Anterior: -10,01 DB", "Imóvel: 000020",
                            "1 002 IPTU 12/2026 0,01", "1 001 Aluguel 11/2026", "Totais> 0,01",
                            "Saldo Atual do Cliente> 0,00"));
    // A debit is red and a zero balance black, where the credit in the test above is blue.
    EXPECT_EQ(colourOf(document, "-10,01"), ink::red);
    EXPECT_EQ(colourOf(document, "0,00"), ink::black);
}

TEST_F(BalanceteTest, TheSharesOfTheLinesAddUpToTheShareOfTheirSum) {
    // Each line alone, at 75%, would be 750,01, 75,01 and 0,02: a cent more than the balances differ.
    store.insert(Locador{.codigoloca = 9, .nomelocado = "PEDRO", .percentual_rateio = 75});
    store.insert(
        Adicional{.codigoloca = 9, .codigoloca_adi = 40, .nomelocado = "ANA", .percentual_rateio = 75});
    addBalance(9, {30, 11, 2026}, 1000.01_dec);
    // The running balance goes 1000,01, 2000,02, 1900,01, 1900,03, and 75% of it 750,01, 1500,02,
    // 1425,01, 1425,02. The steps between these are the printed lines: 750,01, 75,01 and 0,01.
    addLine(20, contaAluguel, 1000.01_dec, day(5), day(5), 9);
    addLine(20, taxa, 100.01_dec, day(6), day(6), 9);
    addLine(20, iptu, 0.02_dec, day(7), day(7), 9);
    addBalance(9, day(31), 1900.03_dec);

    const QStringList shares{
        "Imóvel: 000020",          "1 001 Aluguel 12/2026 750,01", "2 001 Taxa de Adm 12/2026 75,01",
        "1 002 IPTU 12/2026 0,01", "Totais> 75,01 750,02",         "Saldo Atual do Cliente> 1.425,02 CR"};
    EXPECT_EQ(linesAfter("775,00", pagesOf(Balancete_1, criteria)),
              QStringList{"Cliente: 000009 PEDRO Saldo Anterior: 750,01 CR"} + shares);
    const QStringList adicional = additionalOwners();
    // If the heading is missing, indexOf gives -1 and mid(0) returns the whole list, which begins
    // with another owner and so cannot match.
    EXPECT_EQ(adicional.mid(adicional.indexOf("Cliente: 000040 ANA Saldo Anterior: 750,01 CR") + 1), shares);

    // The mailed page says the same, in its own words.
    PaginasHtml pages;
    GeraBalanceteEmail(store, criteria, pages, progress);
    static const QRegularExpression tag{"<[^>]*>"};
    // Pages are filed by client code and encoded in Windows-1252. The text is decoded before the
    // tags are cut out, and simplified() folds the line breaks and blanks left behind, so it can
    // be compared as one line.
    const QString mailed = cp1252::decode(pages.at(9)).remove(tag).replace("&nbsp;", " ").simplified();
    EXPECT_THAT(mailed.toStdString(),
                testing::HasSubstr("Saldo Anterior: 750,01 CR Imóvel: 000020 1 001 Aluguel 750,01 "
                                   "2 001 Taxa de Adm 75,01 1 002 IPTU 0,01 Totais: 75,01 750,02 "
                                   "Saldo Atual do Cliente: 1.425,02 CR"));
}

TEST_F(BalanceteTest, ALineHasTheSameShareOnPaperAsInTheMailWhateverTheOrderOfThePage) {
    // Half of a cent goes to the line that came first, the rent of property 20: on paper it comes first,
    // in the mail last.
    store.insert(Locador{.codigoloca = 9, .nomelocado = "PEDRO", .percentual_rateio = 100});
    store.insert(
        Adicional{.codigoloca = 9, .codigoloca_adi = 41, .nomelocado = "LUIS", .percentual_rateio = 50});
    // Landlord 9 has no balance, so the count starts at zero. The line paid on the 5th takes the
    // half to 0,005, rounded to 0,01; the one paid on the 7th takes it to 0,01 again and so gets
    // nothing.
    addLine(10, contaAluguel, 0.01_dec, day(7), day(7), 9);
    addLine(20, contaAluguel, 0.01_dec, day(5), day(5), 9);

    const QStringList paper = additionalOwners();
    // A zero amount is left blank on paper, even in the totals, where the mail writes 0,00.
    EXPECT_EQ(paper.mid(paper.indexOf("Cliente: 000041 LUIS Saldo Anterior: 0,00") + 1),
              QStringList({"Imóvel: 000020", "1 001 Aluguel 12/2026 0,01", "Totais> 0,01", "Imóvel: 000010",
                           "1 001 Aluguel 12/2026", "Totais>", "Saldo Atual do Cliente> 0,00"}));

    PaginasHtml pages;
    GeraBalanceteEmailAdi(
        GravaArquivoTrabalhoAdi(store, criteria, OrdemDasLinhas::PorImovel, store, progress), criteria, pages,
        progress);
    static const QRegularExpression tag{"<[^>]*>"};
    const QString mailed = cp1252::decode(pages.at(41)).remove(tag).replace("&nbsp;", " ").simplified();
    EXPECT_THAT(mailed.toStdString(),
                testing::HasSubstr("Imóvel: 000010 1 001 Aluguel Totais: 0,00 0,00 "
                                   "Imóvel: 000020 1 001 Aluguel 0,01 Totais: 0,00 0,01"));
}

TEST_F(BalanceteTest, ALandlordsLineHasTheSameShareOnPaperAsInTheMailWhenPaidOutOfTurn) {
    // Paper reads the lines by payment date and the mail by due date; the cents fall as they were paid.
    store.insert(Locador{.codigoloca = 9, .nomelocado = "PEDRO", .percentual_rateio = 75});
    addBalance(9, {30, 11, 2026}, 100.01_dec);
    // The rent paid on the 10th takes the balance from 100,01 to 900,02, and the IPTU paid on the
    // 12th to 1900,03; 75% of these are 75,01, 675,02 and 1425,02. So the rent gets 600,01 and the
    // IPTU 750,00. Counted by due date, the IPTU would come first and take 750,01.
    addLine(20, iptu, 1000.01_dec, day(5), day(12), 9);
    addLine(20, contaAluguel, 800.01_dec, day(10), day(10), 9);
    addBalance(9, day(31), 1900.03_dec);

    EXPECT_THAT(linesAfter("775,00", pagesOf(Balancete_1, criteria)),
                ElementsAre("Cliente: 000009 PEDRO Saldo Anterior: 75,01 CR", "Imóvel: 000020",
                            "1 001 Aluguel 12/2026 600,01", "1 002 IPTU 12/2026 750,00", "Totais> 1.350,01",
                            "Saldo Atual do Cliente> 1.425,02 CR"));
    PaginasHtml pages;
    GeraBalanceteEmail(store, criteria, pages, progress);
    static const QRegularExpression tag{"<[^>]*>"};
    const QString mailed = cp1252::decode(pages.at(9)).remove(tag).replace("&nbsp;", " ").simplified();
    EXPECT_THAT(mailed.toStdString(),
                testing::HasSubstr("Saldo Anterior: 75,01 CR Imóvel: 000020 1 002 IPTU 750,00 "
                                   "1 001 Aluguel 600,01 Totais: 0,00 1.350,01 "
                                   "Saldo Atual do Cliente: 1.425,02 CR"));
}

/// Landlord 9 keeps half, and so does his additional owner 42. His balance opens December at 1.000,00 and the
/// balance update closes it.
class ShareOfALine : public BalanceteTest {
protected:
    ShareOfALine() {
        store.insert(Locador{.codigoloca = 9, .nomelocado = "PEDRO", .percentual_rateio = 50});
        store.insert(
            Adicional{.codigoloca = 9, .codigoloca_adi = 42, .nomelocado = "ANA", .percentual_rateio = 50});
        addBalance(9, {30, 11, 2026}, 1000);
    }

    // Call this after the lines are in and the period is set, since the closing balance is made
    // from them. The range 9 to 9 leaves the balances of landlord 7 alone.
    void updateBalance() { AtualizaSaldosProcesso(store, {{9, 9}, criteria.periodo}, progress); }

    // Takes all from landlord 9's heading to the end, which holds as long as no landlord with a
    // higher code follows. The list is a named local because both iterators must point into the
    // same living object.
    QStringList landlordOnPaper() {
        const QStringList lines = statement();
        const auto pedro = [](const QString& line) { return line.startsWith("Cliente: 000009 "); };
        return {std::ranges::find_if(lines, pedro), lines.end()};
    }

    std::string landlordInTheMail() {
        PaginasHtml pages;
        GeraBalanceteEmail(store, criteria, pages, progress);
        return textOf(pages.at(9));
    }

    // Counts on an opening of 500,00, half of the balance set in the constructor. With another
    // opening the heading is not found and the whole list comes back.
    QStringList additionalOwnerOnPaper() {
        const QStringList lines = additionalOwners();
        return lines.mid(lines.indexOf("Cliente: 000042 ANA Saldo Anterior: 500,00 CR") + 1);
    }

    // The work file is written by property here, and the page is filed under the additional
    // owner's own code, not the landlord's.
    std::string additionalOwnerInTheMail() {
        PaginasHtml pages;
        GeraBalanceteEmailAdi(
            GravaArquivoTrabalhoAdi(store, criteria, OrdemDasLinhas::PorImovel, store, progress), criteria,
            pages, progress);
        return textOf(pages.at(42));
    }

    static std::string textOf(const QByteArray& page) {
        static const QRegularExpression tag{"<[^>]*>"};
        return cp1252::decode(page).remove(tag).replace("&nbsp;", " ").simplified().toStdString();
    }
};

TEST_F(ShareOfALine, IsTheSameOnEveryPageWhenAnotherPageAlsoShowsALineOfLastMonth) {
    // Paper shows the rent of November that was paid in December, the mail does not.
    addLine(20, contaAluguel, 100.01_dec, {28, 11, 2026}, day(2), 9);
    // The balance runs 1000,00, 1100,01, 1200,02, and its half 500,00, 550,01, 600,01. The rent,
    // paid first, takes the odd cent, so the IPTU gets 50,00 even on a page that leaves the rent
    // out.
    addLine(20, iptu, 100.01_dec, day(5), day(6), 9);
    updateBalance();

    EXPECT_THAT(landlordOnPaper(),
                ElementsAre("Cliente: 000009 PEDRO Saldo Anterior: 500,00 CR", "Imóvel: 000020",
                            "1 001 Aluguel 11/2026 50,01", "1 002 IPTU 12/2026 50,00", "Totais> 100,01",
                            "Saldo Atual do Cliente> 600,01 CR"));
    EXPECT_THAT(landlordInTheMail(), HasSubstr("Saldo Anterior: 500,00 CR Imóvel: 000020 1 002 IPTU 50,00 "
                                               "Totais: 0,00 50,00 Saldo Atual do Cliente: 600,01 CR"));
    // The lines on this page do not explain the balance by themselves: 500,00 and 50,00 stand
    // against 600,01. The missing 50,01 is the rent, which was due in November and is not listed
    // here.
    EXPECT_THAT(additionalOwnerOnPaper(), ElementsAre("Imóvel: 000020", "1 002 IPTU 12/2026 50,00",
                                                      "Totais> 50,00", "Saldo Atual do Cliente> 600,01 CR"));
    EXPECT_THAT(additionalOwnerInTheMail(), HasSubstr("Saldo Anterior: 500,00 CR Imóvel: 000020 1 002 IPTU "
                                                      "50,00 Totais: 0,00 50,00"));
}

TEST_F(ShareOfALine, IsTheSameOnEveryPageWhenAnotherPageAlsoShowsAnUnpaidLine) {
    // The mail shows the IPTU that is still unpaid, paper does not.
    addLine(20, iptu, 100.01_dec, day(3), {}, 9);
    // The IPTU above has no payment date and enters no balance, so its share is rounded by itself:
    // half of 100,01 gives 50,01. Counted after the rent, from 2000,01 to 2100,02, it would have
    // got 50,00.
    addLine(20, contaAluguel, 1000.01_dec, day(5), day(5), 9);
    updateBalance();

    EXPECT_THAT(landlordOnPaper(), ElementsAre("Cliente: 000009 PEDRO Saldo Anterior: 500,00 CR",
                                               "Imóvel: 000020", "1 001 Aluguel 12/2026 500,01",
                                               "Totais> 500,01", "Saldo Atual do Cliente> 1.000,01 CR"));
    // The total includes the unpaid IPTU but the closing balance does not: 500,00 + 500,01 =
    // 1.000,01.
    EXPECT_THAT(landlordInTheMail(),
                HasSubstr("Saldo Anterior: 500,00 CR Imóvel: 000020 1 002 IPTU 50,01 1 001 Aluguel 500,01 "
                          "Totais: 0,00 550,02 Saldo Atual do Cliente: 1.000,01 CR"));
    EXPECT_THAT(additionalOwnerOnPaper(),
                ElementsAre("Imóvel: 000020", "1 001 Aluguel 12/2026 500,01", "Totais> 500,01",
                            "Saldo Atual do Cliente> 1.000,01 CR"));
    EXPECT_THAT(additionalOwnerInTheMail(),
                HasSubstr("Saldo Anterior: 500,00 CR Imóvel: 000020 1 001 Aluguel "
                          "500,01 Totais: 0,00 500,01"));
}

TEST_F(ShareOfALine, AddsUpToTheChangeOfABalanceUpdatedOverTwoMonths) {
    // The update replaces the balance of 30/11 with one that adds October's line and November's to that of
    // 30/09, and the half cent goes to the first of them.
    addBalance(9, {30, 9, 2026}, 1000);
    // From the 1000,00 of September, October's line takes the half to 550,01 and November's to
    // 600,01. Had the constructor's November balance stayed in place, the page would close at
    // 500,00.
    addLine(20, contaAluguel, 100.01_dec, {5, 10, 2026}, {5, 10, 2026}, 9);
    addLine(20, iptu, 100.01_dec, {5, 11, 2026}, {5, 11, 2026}, 9);
    // Must come before updateBalance, which works on this period.
    criteria.periodo = {{1, 10, 2026}, {30, 11, 2026}};
    updateBalance();

    EXPECT_THAT(landlordOnPaper(),
                ElementsAre("Cliente: 000009 PEDRO Saldo Anterior: 500,00 CR", "Imóvel: 000020",
                            "1 001 Aluguel 10/2026 50,01", "1 002 IPTU 11/2026 50,00", "Totais> 100,01",
                            "Saldo Atual do Cliente> 600,01 CR"));
    EXPECT_THAT(landlordInTheMail(), HasSubstr("Saldo Anterior: 500,00 CR Imóvel: 000020 1 001 Aluguel 50,01 "
                                               "1 002 IPTU 50,00 Totais: 0,00 100,01 "
                                               "Saldo Atual do Cliente: 600,01 CR"));
    EXPECT_THAT(additionalOwnerOnPaper(),
                ElementsAre("Imóvel: 000020", "1 001 Aluguel 10/2026 50,01", "1 002 IPTU 11/2026 50,00",
                            "Totais> 100,01", "Saldo Atual do Cliente> 600,01 CR"));
}

TEST_F(ShareOfALine, StaysAsItWasReadWhenALaterPaymentWasDueEarlier) {
    addLine(20, contaAluguel, 100.01_dec, day(5), day(5), 9);
    criteria.periodo = {day(1), day(10)};
    const QStringList read = landlordOnPaper();
    ASSERT_THAT(read, testing::Contains("1 001 Aluguel 12/2026 50,01"));

    // In order of payment this line comes after the rent, so the cent already printed for the rent
    // does not move. Paper leaves it out, as it was paid after the period. The mail goes by due
    // date and lists it before the rent, with the 50,00 that is left for it.
    addLine(20, iptu, 100.01_dec, day(2), day(20), 9);
    EXPECT_EQ(landlordOnPaper(), read);
    EXPECT_THAT(landlordInTheMail(), HasSubstr("Imóvel: 000020 1 002 IPTU 50,00 1 001 Aluguel 50,01 "
                                               "Totais: 0,00 100,01"));
}

TEST_F(ShareOfALine, StandsAloneInItsMonthBeforeTheFirstBalance) {
    // No balance opens October or November, so each month's lines start from nothing, whichever page asks.
    addLine(20, contaAluguel, 0.01_dec, {5, 10, 2026}, {5, 10, 2026}, 9);
    // Each month takes the half from 0,00 to 0,005, rounded to 0,01. If November went on from
    // October, its line would add nothing and print blank, and a page for November alone would
    // disagree with one for both months.
    addLine(20, iptu, 0.01_dec, {5, 11, 2026}, {5, 11, 2026}, 9);
    criteria.periodo = {{1, 10, 2026}, {30, 11, 2026}};
    EXPECT_THAT(landlordOnPaper(), IsSupersetOf({"1 001 Aluguel 10/2026 0,01", "1 002 IPTU 11/2026 0,01"}));
    criteria.periodo = {{1, 11, 2026}, {30, 11, 2026}};
    EXPECT_THAT(landlordOnPaper(), testing::Contains("1 002 IPTU 11/2026 0,01"));
}

TEST_F(BalanceteTest, APeriodOpensWithItsMonthAndClosesOnlyWithABalanceOfItsOwn) {
    // Lies inside the month but before the period, so it must not be used: the opening comes from
    // before the month, and the closing needs a balance dated within the period. Hence 100,00 at
    // the top and 0,00 at the end.
    addBalance(7, day(2), 5000);
    criteria.periodo = {day(10), day(20)};
    EXPECT_THAT(statement(), ElementsAre("Cliente: 000007 MARIA SOUZA Saldo Anterior: 100,00 CR",
                                         "Imóvel: 000008 AV. BRASIL, 8", "1 001 Aluguel 12/2026 225,00",
                                         "Totais> 225,00", "Saldo Atual do Cliente> 0,00"));
    // A day without payments still gives a page, because a balance of that day closes it.
    criteria.periodo = {day(31), day(31)};
    EXPECT_THAT(statement(), ElementsAre("Cliente: 000007 MARIA SOUZA Saldo Anterior: 100,00 CR",
                                         "Saldo Atual do Cliente> 775,00 CR"));
    // Without a start date there is no month whose opening balance could be looked up, so it is
    // 0,00.
    criteria.periodo = {{}, day(5)};
    EXPECT_THAT(statement(),
                IsSupersetOf({"Cliente: 000007 MARIA SOUZA Saldo Anterior: 0,00", "Totais> 500,00"}));
    // No payment and no balance falls on these days, since the rent of property 8 was paid on the
    // 10th. An opening balance alone does not make a page.
    criteria.periodo = {day(11), day(30)};
    EXPECT_THAT(pagesOf(Balancete_1, criteria).pages, IsEmpty());
}

TEST_F(BalanceteTest, TheAgencyMayAskForStripes) {
    // Renders again on each call, so the second count sees the row inserted in between.
    const auto stripes = [&] {
        const Document document = pagesOf(Balancete_1, criteria);
        return std::ranges::count(document.pages.first().shapes(), ink::silver, &PageShape::fill);
    };
    EXPECT_EQ(stripes(), 0);
    store.insert(Usuario{.usuarioempresa = "AGÊNCIA", .emite_zebras = 1});
    EXPECT_EQ(stripes(), 1);
}

TEST_F(BalanceteTest, AnAdditionalOwnerGetsHisShareTheSameOnEveryRun) {
    // Owner 31 gets 30% of the full amounts, not of the landlord's half: 200,00 gives 60,00 and
    // 1.550,00 gives 465,00.
    const QStringList first = additionalOwners();
    EXPECT_THAT(first, ElementsAre("Cliente: 000031 JOÃO SOUZA Saldo Anterior: 60,00 CR",
                                   "Imóvel: 000005 RUA DAS FLORES, 5", "1 001 Aluguel 12/2026 300,00",
                                   "2 001 Taxa de Adm 12/2026 30,00", "Totais> 30,00 300,00",
                                   "Imóvel: 000008 AV. BRASIL, 8", "1 001 Aluguel 12/2026 135,00",
                                   "Totais> 135,00", "Saldo Atual do Cliente> 465,00 CR"));
    // The second run writes the work file again; rows left over from the first would show up here
    // as doubled lines.
    EXPECT_EQ(additionalOwners(), first);
}

TEST_F(BalanceteTest, AdditionalOwnersFollowTheirOwnCodesAndTheDueDates) {
    store.insert(
        Adicional{.codigoloca = 7, .codigoloca_adi = 4, .nomelocado = "ANA", .percentual_rateio = 20});
    store.insert(
        Adicional{.codigoloca = 100, .codigoloca_adi = 5, .nomelocado = "FORA", .percentual_rateio = 20});
    // Landlord 100 lies outside the range of clients asked for, so his additional owner must not
    // appear, even with a paid line to show.
    addLine(30, contaAluguel, 70, day(5), day(5), 100);
    // For additional owners the due date decides. This IPTU counts although it was paid in
    // January; the next one, due in November, does not, although it was paid in December.
    addLine(5, iptu, 10, day(20), {5, 1, 2027});
    addLine(5, iptu, 777, {20, 11, 2026}, day(3));

    const QStringList lines = additionalOwners();
    EXPECT_THAT(lines.filter("Cliente:"), ElementsAre("Cliente: 000004 ANA Saldo Anterior: 40,00 CR",
                                                      "Cliente: 000031 JOÃO SOUZA Saldo Anterior: 60,00 CR"));
    // The lines come by due date, so property 5 returns as a third group after property 8, for the
    // IPTU due on the 20th: 20% of 10,00 is 2,00.
    EXPECT_THAT(lines.filter("Totais>").first(3),
                ElementsAre("Totais> 20,00 200,00", "Totais> 90,00", "Totais> 2,00"));
}

TEST_F(BalanceteTest, SaldosPorClienteShowsBothBalancesInFull) {
    EXPECT_THAT(linesAfter("Ref:", pagesOf(SaldosPorCliente_1, criteria)),
                ElementsAre("Saldo:", "Cliente: 000007 MARIA SOUZA Saldo Anterior: 200,00 CR",
                            "Saldo Atual> 1.550,00 CR"));
    // A range that runs backwards holds no client, so the document has no pages at all.
    criteria.clientes = {8, 7};
    EXPECT_THAT(pagesOf(SaldosPorCliente_1, criteria).pages, IsEmpty());
}

} // namespace
} // namespace varenso
