/*
 * Checks what becomes of a finished document once it leaves for a screen, a printer, a PDF, an
 * HTML page or plain text. The tests build small documents, send them to a target and examine the
 * result from outside: bar codes are decoded from the page, ink is measured on rendered images,
 * and files are read back. The failures are covered too, such as an unknown printer, a folder that
 * does not exist and a save cancelled halfway. Files and print jobs go to paths inside a sandbox.
 */
#include "base/progress.h"
#include "print/page_painter.h"
#include "print/report.h"
#include "print/targets.h"
#include "support/pdf.h"
#include "support/sandbox.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>

namespace varenso {
namespace {

using testing::ElementsAre;

// Gives one page for each text. The newPage() before the first band adds nothing, as the report is
// still empty. The angle brackets in the title are there for the HTML test, which looks for them
// unescaped.
Document pagesSaying(const QStringList& texts, Paper paper = Paper::a4()) {
    Report report{"Teste <1>"};
    report.setPaper(paper);
    for (const QString& text : texts) {
        Band band = report.band();
        band.text({0, 0}, text, arial(10));
        report.newPage();
        report.print(band);
    }
    return report.finish();
}

/// What is not white, in millimetres.
QRectF inkOf(const QImage& image, int dpi) {
    // Starts as a null rectangle, which a union ignores, so a blank image gives an empty result.
    // The limit of 200 leaves out the palest pixels of smoothed edges.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                ink |= QRect{x, y, 1, 1};
    const double scale = millimetresPerInch / dpi;
    return QTransform::fromScale(scale, scale).mapRect(QRectF{ink});
}

TEST(BarCode, IsReadFromThePrintedPage) {
    const QString digits = "23791167200001502501234090000001234500123450";
    const QString pix =
        "00020126580014BR.GOV.BCB.PIX0136123e4567-e12b-12d1-a456-42665544000052040000530398654071502.50"
        "5802BR5925IMOBILIARIA IPE AMARELO L6009SAO PAULO62290525000007000005202612050000163041D3D";
    Report report;
    Band band = report.band();
    // This symbology encodes digits in pairs, so the count must be even, as the 44 here are. That
    // is why "123" is refused below, along with a letter and an empty string.
    band.barCode({0, 10, 103, 13}, BarCode::interleaved2of5(digits));
    band.barCode({150, 0, 21, 21}, BarCode::qr(pix));
    report.print(band);
    report.newPage();
    Band mailed = report.band();
    // The same code as a bitmap must be as readable as the one drawn on page 1.
    mailed.image({0, 0, 40, 40}, BarCode::qr(pix).toImage(146));
    report.print(mailed);

    const PdfReader pdf{report.finish()};
    EXPECT_THAT(pdf.barCodes(1), ElementsAre(pix, digits));
    EXPECT_THAT(pdf.barCodes(2), ElementsAre(pix));
    for (const char* unfit : {"123", "12A4", ""})
        EXPECT_THROW(BarCode::interleaved2of5(unfit), Error) << unfit;
}

TEST(Targets, TextLiesWhereItWasMeasuredOnScreenPrinterAndPdf) {
    const Sandbox sandbox;
    // 127 dpi is exactly 5 dots to the millimetre, so the page of 210 by 40 mm fills the image of
    // 1050 by 200 pixels.
    constexpr int dpi = 127;
    const Document document =
        pagesSaying({"H" + QString{"AVA fila Tê 1.234,56 "}.repeated(5) + "H"}, {210, 40});
    QImage screen{1050, 200, QImage::Format_RGB32};
    screen.fill(Qt::white);
    QPainter painter{&screen};
    paintPage(painter, document.pages[0], dpi / millimetresPerInch);
    // Painting must be over before the image is copied into the list below.
    painter.end();
    QPrinter printer{QPrinter::HighResolution};
    printer.setOutputFileName(sandbox.path("job.pdf"));
    printDocument(document, printer);

    const QRectF measured = document.pages[0].texts()[0].inkBox();
    for (const QImage& image : {screen, PdfReader{document}.image(1, dpi),
                                PdfReader{readFile(sandbox.path("job.pdf"))}.image(1, dpi)}) {
        const QRectF ink = inkOf(image, dpi);
        // Half a millimetre is 2.5 pixels at this resolution, enough for rounding and smoothed
        // edges.
        EXPECT_NEAR(ink.left(), measured.left(), 0.5);
        EXPECT_NEAR(ink.right(), measured.right(), 0.5);
        EXPECT_NEAR(ink.top(), measured.top(), 0.5);
    }
}

TEST(Targets, PdfHasTheDocumentsPaperAndItsFonts) {
    // Sizes are compared in whole millimetres: 8.5 by 3 inches is 215.9 by 76.2 mm, hence 216 by
    // 76.
    const std::pair<Paper, QSize> cases[] = {{Paper::a4(), {210, 297}},
                                             {Paper::a4().landscape(), {297, 210}},
                                             {Paper::letter(), {216, 279}},
                                             {Paper::inches(8.5, 3), {216, 76}}};
    for (const auto& [paper, size] : cases)
        EXPECT_EQ(PdfReader{pagesSaying({"a"}, paper)}.pageSize(), size);
    // A PDF carries this key only when a TrueType font program is embedded in it.
    EXPECT_TRUE(toPdf(pagesSaying({"a"})).contains("/FontFile2"));
}

TEST(Targets, PdfIsTitledAndSubjectedAfterTheDocument) {
    Report report{"Relação_1 <&>"};
    Band band = report.band();
    band.text({0, 0}, "página", arial(10));
    report.print(band);
    const PdfReader pdf{report.finish()};
    EXPECT_EQ(std::tuple(pdf.documentInfo("Title"), pdf.documentInfo("Subject"), pdf.documentInfo("Creator")),
              std::tuple("Relação_1 <&>", "Relação_1 <&>", "varenso"));
    EXPECT_EQ(pdf.lines(), QStringList{"página"});
}

TEST(Targets, PrinterGetsTheChosenPagesOnceAndFailuresAreTold) {
    const Sandbox sandbox;
    const Document document = pagesSaying({"um", "dois", "três"});
    QPrinter printer;
    printer.setOutputFileName(sandbox.path("job.pdf"));
    // Copies are already part of the selection, so the job must hold four pages and the printer
    // must not multiply them again.
    printDocument(document.selection({1, 3}, 2), printer);
    EXPECT_THAT(PdfReader{readFile(sandbox.path("job.pdf"))}.lines(),
                ElementsAre("um", "três", "um", "três"));

    EXPECT_EQ(errorOf([&] { printDocument(document, "Sumida"); }).text(),
              "Impressora não encontrada: Sumida");
    // Asking about an unknown printer is answered with false, while printing to it throws.
    EXPECT_FALSE(printerTakes(Paper::a4(), "Sumida"));
    // The message for a machine without printers can be tested only on such a machine.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QPrinter none;
        EXPECT_EQ(errorOf([&] { printDocument(document, none); }).text(), "Nenhuma impressora instalada.");
    }
    EXPECT_THROW(saveDocument(document, DocumentFormat::Pdf, sandbox.path("no/folder.pdf")), Error);
}

TEST(Targets, ACancelledSaveWritesNoFile) {
    const Sandbox sandbox;
    for (const DocumentFormat format : {DocumentFormat::Pdf, DocumentFormat::Html, DocumentFormat::Text}) {
        Progress progress;
        progress.cancelAfter(1);
        EXPECT_THROW(saveDocument(pagesSaying({"um", "dois"}), format, sandbox.path("saved"), &progress),
                     Cancelled);
        // Holds for a file begun and then removed as well as for one never begun.
        EXPECT_FALSE(QFile::exists(sandbox.path("saved")));
    }
}

TEST(Targets, HtmlEscapesAndLinksItsPages) {
    const QString html = toHtml(pagesSaying({"<script>A & B</script>", "dois"}));
    EXPECT_FALSE(html.contains("<script>") || html.contains("<1>"));
    for (const char* expected :
         {"&lt;script&gt;A &amp; B", "href=\"#Página_2\"", "id=\"Página_2\"", ">Próxima<"})
        EXPECT_TRUE(html.contains(expected)) << expected;
}

TEST(Targets, PlainTextKeepsColumnsAndRules) {
    Report report;
    // Without margins, column 0 is the edge of the paper and positions turn directly into columns.
    report.setPaper(Paper::a4(), {});
    Band band = report.band();
    band.box({0, 0, 30, 12});
    band.field({10, 2, 15}, 1000_dec, pictures::money);
    band.text({2, 2}, "Água");
    band.field({10, 6, 15}, 5_dec, pictures::money);
    report.print(band);
    // A column is 1.25 mm wide: the 30 mm box takes 25 characters, and both amounts end at 10 + 15
    // = 25 mm, which is column 20. The heights 0, 2, 6 and 12 mm become four lines.
    EXPECT_THAT(toPlainText(report.finish()).split('\n'), ElementsAre("/-----------------------\\", //
                                                                      "| Água      1.000,00    |",  //
                                                                      "|               5,00    |",  //
                                                                      "\\-----------------------/", ""));
    // A form feed stands between pages and not after the last. The spaces go because this paper
    // has margins.
    EXPECT_EQ(toPlainText(pagesSaying({"um", "dois"})).remove(' '), "um\n\fdois\n");

    // An address that ends in a number keeps its start; amounts in either picture keep their end.
    Report listing;
    listing.setPaper(Paper::a4(), {});
    Band line = listing.band();
    line.text({2, 2}, "RUA DAS FLORES, 5");
    line.field({10, 6, 15}, 12.35_dec, "@n-14..2");
    // This picture uses a point both between thousands and before the decimals, so 1234.56 reads
    // 1.234.56 and must still end in column 20, below 12.35.
    line.field({10, 10, 15}, 1234.56_dec, "@n-14..2");
    listing.print(line);
    EXPECT_THAT(toPlainText(listing.finish()).split('\n'), ElementsAre("  RUA DAS FLORES, 5",  //
                                                                       "               12.35", //
                                                                       "            1.234.56", ""));
}

} // namespace
} // namespace varenso
