/*
 * Builds the band that heads a page: the logo at the left, the company beside it, the stamp at the
 * right and the titles below. `addLogo` runs first, since its result is where the company's lines
 * begin.
 */
#include "print/heading.h"

#include "base/clock.h"
#include "print/image_file.h"

#include <algorithm>

namespace varenso {
namespace {

constexpr QSizeF logoRoom{millimetresFromMils(1979), millimetresFromMils(938)};
constexpr double stampWidth = 30;
constexpr double gap = 4;
constexpr double lineStep = 3.8;

/// Returns where the text beside it may start.
double addLogo(Band& band) {
    const QImage logo = agencyLogo();
    if (logo.isNull())
        return 0;
    const QSizeF size = QSizeF{logo.size()}.scaled(logoRoom, Qt::KeepAspectRatio);
    band.image({0, 0, size.width(), size.height()}, logo);
    return size.width() + gap;
}

void addCompany(Band& band, double x, const QStringList& company) {
    const double width = band.width() - x - stampWidth - gap;
    band.text({x, 0, width}, "VARENSO", arial(8).bold().colored(ink::grey));
    double y = lineStep;
    // The first line is told by its address, not its words, so a later line with the same words
    // stays in the small type.
    for (const QString& line : company)
        y = band.paragraph({x, y, width}, line, &line == &company.first() ? arial(11).bold() : arial(8)) +
            0.4;
}

void addStamp(Band& band) {
    const TextStyle style = arial(8).right().colored(ink::grey);
    const QDateTime moment = now();
    band.text({band.width(), 0}, moment.toString("dd/MM/yyyy  HH:mm"), style);
    band.pageNumber({band.width(), lineStep}, "Página: {n}", style);
}

} // namespace

QImage agencyLogo() {
    return loadImage("LOGO.BMP");
}

Band headingBand(const Report& report, const ReportHeading& heading) {
    Band band = report.band();
    addCompany(band, addLogo(band), heading.company);
    if (heading.stamped)
        addStamp(band);
    // `height()` is read once the logo, the company and the stamp are in, so that the title clears
    // the lowest of them.
    const double below = band.paragraph({0, band.height() + 2.5}, heading.title, arial(12).bold());
    band.paragraph({0, below + 0.5}, heading.subtitle, arial(9));
    band.pad(2);
    return band;
}

} // namespace varenso
