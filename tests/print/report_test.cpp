/*
 * Checks how bands fall on pages and how a grouped listing adds up. The report tests print
 * labelled bands of known height on short paper, so that the page where each label must land can
 * be worked out by hand and compared with the page texts. The listing tests build one statement
 * with clients and, inside them, properties as nested groups. They read it back from the PDF, so
 * totals, headings and logo are checked as they come out of the file.
 */
#include "print/groups.h"
#include "print/layout_check.h"
#include "print/listing.h"
#include "support/pdf.h"
#include "support/sandbox.h"

#include <future>

namespace varenso {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The text goes in as a page number, so {n} and {m} in it become the page and the page count; text
// without them prints as it stands.
Band line(const Report& report, const QString& text, double height = 30) {
    Band band = report.band(height);
    band.pageNumber({0, 0}, text);
    return band;
}

/// A page of 100 mm between its margins.
Report shortPages() {
    Report report;
    report.setPaper({100, 120});
    return report;
}

QStringList textsOf(const Document& document) {
    QStringList pages;
    for (const Page& page : document.pages)
        pages << page.text().simplified();
    return pages;
}

// With 5 mm of header and 5 of footer, 90 of the 100 mm are left: a, b and c fill page 1 and d
// opens page 2. The footer set after that waits for page 3, and the second newPage() adds no empty
// page.
TEST(Report, EachPageKeepsTheHeaderAndFooterThatItBeganWith) {
    Report report = shortPages();
    report.setHeader(line(report, "{n} de {m}", 5));
    report.newPage();
    EXPECT_THAT(report.finish().pages, IsEmpty());

    report.setFooter(line(report, "primeiro", 5));
    for (const char* text : {"a", "b", "c", "d"})
        report.print(line(report, text));
    report.setFooter(line(report, "segundo", 5));
    report.newPage();
    report.newPage();
    report.print(line(report, "e"));
    const Document document = report.finish();
    EXPECT_THAT(textsOf(document),
                ElementsAre("1 de 3 primeiro a b c", "2 de 3 primeiro d", "3 de 3 segundo e"));
    EXPECT_THAT(layoutFaults(document), IsEmpty());
    // Page 99 does not exist and is left out. The copies come as whole sets and keep the numbers
    // of the full document.
    EXPECT_THAT(
        textsOf(document.selection({2, 3, 99}, 2)),
        ElementsAre("2 de 3 primeiro d", "3 de 3 segundo e", "2 de 3 primeiro d", "3 de 3 segundo e"));
    EXPECT_EQ(document.pages[2].find("SEGUNDO"), "segundo");
    EXPECT_EQ(document.pages[1].find("SEGUNDO"), "");
}

// Three bands of 30 mm fit on a page. The title would fit as the third, but c would not follow it,
// so both move on. The total would be the fourth band of page 2, so it takes d along to page 3.
TEST(Report, TitlesAndTotalsAreNotLeftAlone) {
    Report report = shortPages();
    report.print(line(report, "a"));
    report.print(line(report, "b"));
    report.print(line(report, "título"), KeepWith::Next);
    report.print(line(report, "c"));
    report.print(line(report, "d"));
    report.print(line(report, "total"), KeepWith::Previous);
    EXPECT_THAT(textsOf(report.finish()), ElementsAre("a b", "título c", "d total"));
}

TEST(Report, ABandHigherThanAPageLosesNoLine) {
    QStringList lines;
    for (int number = 1; number <= 80; ++number)
        lines << QString::number(number);
    Report report = shortPages();
    Band band = report.band();
    band.setBackground(ink::mist);
    band.paragraph({0, 0}, lines.join('\n'));
    report.print(band);
    report.print(line(report, "fim", 5));
    const Document document = report.finish();
    EXPECT_EQ(document.pages.size(), 3);
    // Joining the pages shows that no line is lost, doubled or out of order where the band is cut.
    EXPECT_EQ(textsOf(document).join(' '), lines.join(' ') + " fim");
    EXPECT_THAT(layoutFaults(document), IsEmpty());
}

struct Lancamento {
    int cliente;
    int imovel;
    QString conta;
    Decimal debito;
    Decimal credito;
};

Document statement(const std::vector<Lancamento>& lancamentos) {
    Report report{"Demonstrativo"};
    Listing listing{report,
                    {"Demonstrativo de Receitas/Despesas",
                     "de: 01/12/2026 até: 31/12/2026",
                     {"Imobiliária Ipê Ltda", "Rua das Flores, 10 - Centro"}},
                    {{"Conta:", "@s20"},
                     {"Complemento:", "@s40"},
                     {"Data:", pictures::date},
                     summed("Débito:", "@n-15.`2b"),
                     summed("Crédito:", "@n-15.`2b")}};
    listing.setZebra(ink::mist);
    for (const auto cliente : groupsOf(lancamentos, &Lancamento::cliente)) {
        listing.beginGroup("Cliente: " + pictures::code.show(cliente[0].cliente), "Saldo Anterior:", 4,
                           {{100_dec, ink::blue}});
        for (const auto imovel : groupsOf(cliente, &Lancamento::imovel)) {
            listing.beginGroup("Imóvel: " + pictures::code.show(imovel[0].imovel));
            for (const Lancamento& each : imovel)
                listing.row({each.conta, "Ref. dezembro - financiamento", Date{5, 12, 2026}, each.debito,
                             each.credito});
            listing.endGroup("Totais>");
        }
        // Must come before the client's endGroup(), while column 4 still sums that client. Client
        // 7 gives 1000 + 450 - 100.05 = 1349.95, so the opening 100 is shown but not counted.
        listing.summary("Saldo>", 4, {listing.sum(4) - sumOf(cliente, &Lancamento::debito)});
        listing.endGroup();
    }
    listing.total("Geral>");
    return report.finish();
}

TEST(Listing, TotalsEveryLevelInTheRealPdf) {
    const Sandbox sandbox;
    // Property 8 stands under both clients and must give two separate totals, 450 and 30.
    const std::vector<Lancamento> lancamentos{{7, 5, "Aluguel", 0, 1000},
                                              {7, 5, "Comissão", 100.05_dec, 0},
                                              {7, 8, "Aluguel", 0, 450},
                                              {9, 8, "IPTU", 30, 0}};
    // Builds the report on a second thread; get() waits for it and rethrows what it threw.
    const Document document = std::async(std::launch::async, statement, lancamentos).get();
    QStringList lines = PdfReader{document}.lines();
    EXPECT_THAT(lines, Contains("Conta: Complemento: Data: Débito: Crédito:"));
    EXPECT_THAT(lines, Contains("Comissão Ref. dezembro - financiamento 05/12/2026 100,05"));
    EXPECT_THAT(lines, Contains("VARENSO 26/12/2026 10:30"));
    EXPECT_THAT(lines.filter(">"), ElementsAre("Totais> 100,05 1.000,00", "Totais> 450,00", "Saldo> 1.349,95",
                                               "Totais> 30,00", "Saldo> -30,00", "Geral> 130,05 1.450,00"));
}

TEST(Listing, RepeatsLogoAndTitlesOnEveryPage) {
    const Sandbox sandbox;
    QImage logo{400, 190, QImage::Format_RGB32};
    logo.fill(ink::green);
    ASSERT_TRUE(logo.save(sandbox.path("program/logo.bmp")));
    std::vector<Lancamento> lancamentos;
    // Twelve rows make a client and four a property: rows 0 to 11 are client 1 with properties 1
    // to 3, so the groups nest and stay in order.
    for (int i = 0; i < 90; ++i)
        lancamentos.push_back({i / 12 + 1, i / 4 + 1, "Aluguel", i % 3 * 45, i * 310});

    const Document document = statement(lancamentos);
    const PdfReader pdf{document};
    const int last = pdf.pageCount();
    ASSERT_GT(last, 2);
    EXPECT_EQ(pdf.lines().filter("Aluguel").size(), 90);
    EXPECT_EQ(pdf.lines().filter("Complemento:").size(), last);
    EXPECT_TRUE(pdf.text(last).contains("Página: " + QString::number(last)));
    EXPECT_EQ(pdf.image(last).pixelColor(100, 70), ink::green);
}

} // namespace
} // namespace varenso
