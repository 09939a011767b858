/*
 * Checks how a band places, shrinks, wraps and aligns what is drawn on it, and that the layout
 * check reports bad placements. Each drawing goes through a real report, and the tests read texts
 * and ink positions back from the finished document. Expected positions are in millimetres,
 * whatever unit the band was drawn in.
 */
#include "print/layout_check.h"
#include "print/report.h"
#include "print/typesetting.h"
#include "support/printers.h"

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const QString longName = "MARIA APARECIDA DA CONCEIÇÃO GONÇALVES";

/// On paper without margins, so that positions on the page are those in the band.
Document printed(const auto& fill, double height = 0, BandUnit unit = BandUnit::Millimetres) {
    Report report;
    report.setPaper(Paper::a4(), {});
    Band band = report.band(height, unit);
    fill(band);
    report.print(band);
    return report.finish();
}

TEST(Band, MeasuresWithTheWidthsOfArialAndCourier) {
    // Ten digits of 0.5562 em at 10 points are 55.62 points, about 19.6 mm.
    EXPECT_NEAR(textWidth(u"0123456789", arial(10).face), 10 * 0.5562 * 10 * millimetresPerPoint, 0.01);
    EXPECT_NEAR(textWidth(u"iW€", courier(12).face), 3 * 0.6001 * 12 * millimetresPerPoint, 0.01);
}

TEST(Band, TextShrinksThenIsElidedButFiguresStayWhole) {
    const Document document = printed([](Band& band) {
        // The same name is tried three ways: 60 mm is met by shrinking alone, 30 mm also needs
        // eliding, and whole() forbids eliding so it shrinks further.
        band.text({10, 10, 60}, longName);
        band.text({10, 20, 30}, longName);
        band.text({10, 30, 30}, longName, TextStyle{}.whole());
        band.field({10, 40, 11}, -1234567.89_dec, pictures::money);
        // Plain text without whole(), but made of figures, so it may not be elided either.
        band.text({10, 50, 11}, "12.345.678/0001-90");
    });
    const QList<PageText> texts = document.pages[0].texts();
    EXPECT_THAT(
        document.pages[0].text().split('\n'),
        ElementsAre(longName, "MARIA APARECIDA DA CO…", longName, "-1.234.567,89", "12.345.678/0001-90", ""));
    EXPECT_LT(texts[0].face.points, 8);
    // Every text starts at 10 mm, so its ink may reach no further than 10 plus its own width.
    for (int i = 0; const double width : {60, 30, 30, 11, 11})
        EXPECT_LE(texts[i++].inkBox().right(), 10 + width + 0.001);
}

TEST(Band, AlignsInAWidthOrAtAPointInEitherUnit) {
    const Document document = printed(
        [](Band& band) {
            band.field({1000, 0, 2000}, 5_dec, pictures::money);
            band.field({1000, 200}, 5, pictures::code);
            band.text({3000, 400}, "fim", arial(8).right());
            band.text({1000, 600, 2000}, "meio", arial(8).centred());
        },
        1000, BandUnit::Mils);
    const QList<PageText> texts = document.pages[0].texts();
    // 1000 mils are 25.4 mm: the box from 1000 to 3000 ends at 76.2 and has its centre at 50.8.
    // Without a width, the position itself is the left or right edge.
    EXPECT_NEAR(texts[0].inkBox().right(), 76.2, 0.001);
    EXPECT_NEAR(texts[1].inkBox().left(), 25.4, 0.001);
    EXPECT_NEAR(texts[2].inkBox().right(), 76.2, 0.001);
    EXPECT_NEAR(texts[3].inkBox().center().x(), 50.8, 0.001);
}

TEST(Band, ParagraphGrowsItsBandOrFitsItsBox) {
    // A Courier character at 10 points is about 2.12 mm wide, so 17 mm hold eight: the long word
    // is cut after "abcdefgh". The empty line stays, but the final line break adds none.
    EXPECT_THAT(wrapLines("um dois tres\r\n\r\nabcdefghijk\r\n", courier(10).face, 17),
                ElementsAre("um dois", "tres", "", "abcdefgh", "ijk"));

    const QString text = QString{"palavra "}.repeated(60);
    Band growing{100, 5}, fixed{100, 5};
    // Without a height the paragraph stretches its band to where it ends; with one, the text must
    // fit and the band stays at 5.
    const double end = growing.paragraph({0, 0, 50}, text);
    EXPECT_GT(end, 30);
    EXPECT_EQ(growing.height(), end);
    EXPECT_LE(fixed.paragraph({0, 0, 50, 5}, text), 5);
    EXPECT_EQ(fixed.height(), 5);
}

TEST(LayoutCheck, NamesEachFault) {
    const QStringList faults = layoutFaults(printed([](Band& band) {
        // Texts 3 mm apart are near but must not be reported.
        band.text({10, 10}, "vizinho");
        band.text({10, 13}, "de baixo");
        band.text({10, 20}, "primeiro");
        band.text({15, 21}, "segundo");
        band.text({10, 30, 20}, longName);
        band.field({10, 40, 4}, 1234567_dec, pictures::money);
        // Starts at 205 mm on a sheet 210 mm wide.
        band.text({205, 50, 30}, "fora da folha");
        band.barCode({50, 60, 21, 21}, BarCode::qr("x"));
        band.text({55, 70}, "por cima");
        band.box({100, 80, 40, 8});
        // Stands 1.5 mm inside the box and must pass, while the next text is set flush against its
        // right edge at 140 and is crossed by the line.
        band.text({101.5, 82}, "folgado");
        band.text({100, 82, 40}, "encostado", arial(8).right());
    }));
    std::vector<std::string> lines;
    for (const QString& fault : faults)
        lines.push_back(fault.toStdString());
    // Exactly six faults are expected, grouped by kind and not in drawing order: the text off the
    // sheet comes last.
    EXPECT_THAT(lines,
                ElementsAre(HasSubstr("is elided"), HasSubstr("too small"), HasSubstr("overlaps \"segundo\""),
                            HasSubstr("overlaps \"por cima\""),
                            HasSubstr("\"encostado\" at (127.0, 82.5) is crossed"), HasSubstr("outside")));
}

} // namespace
} // namespace varenso
