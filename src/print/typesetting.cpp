/*
 * Measures text and fits it into a given width or height, independently of any device. Each font
 * is measured once at a large size and kept in ems, so a width at any type size is a
 * multiplication. Fitting and wrapping rest on those widths: text shrinks in steps of a quarter
 * point down to a limit, and only then is cut with an ellipsis. The cache of measures is shared by
 * all threads under a lock.
 */
#include "print/typesetting.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace varenso {
namespace {

// Large, so that rounding to pixels hardly shows once the measures are divided back to ems.
constexpr int measuringPixels = 2048;
/// Text that may be elided shrinks to this share of its size first.
constexpr double leastShare = 0.75;
/// Shrunken sizes are multiples of this, so that a report uses few fonts.
constexpr double pointStep = 0.25;
// Forgives rounding in sums of widths, so that a text exactly as wide as its line still fits.
constexpr double tolerance = 1e-6;
constexpr QChar ellipsis{0x2026};

/// The measures of a font, in ems.
struct Metrics {
    double ascent = 0;
    double lineHeight = 0;
    // By character code. Codes below the blank keep a width of zero.
    std::array<double, 256> advances{};
};

Metrics measure(const Typeface& face) {
    const QFontMetricsF font{fontOf(face, measuringPixels)};
    Metrics metrics{font.ascent() / measuringPixels, font.lineSpacing() / measuringPixels};
    for (char16_t code = u' '; code < metrics.advances.size(); ++code)
        metrics.advances[code] = font.horizontalAdvance(QChar{code}) / measuringPixels;
    return metrics;
}

// The key leaves out size, colour and underline, which do not alter measures in ems. The reference
// outlives the lock because a map does not move its entries, none is erased, and each is filled
// only once.
const Metrics& metricsOf(const Typeface& face) {
    static std::mutex mutex;
    static std::map<std::tuple<QString, bool, bool>, Metrics> known;
    // Held while measuring too, so that another thread cannot read an entry that is still being
    // filled.
    const std::scoped_lock lock{mutex};
    const auto [entry, isNew] = known.try_emplace({face.family, face.bold, face.italic});
    if (isNew)
        entry->second = measure(face);
    return entry->second;
}

/// Without trailing blanks, and with a blank for each control character.
QString printable(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i).category() == QChar::Other_Control)
            text[i] = u' ';
    // After the loop above, so that a trailing tab or carriage return goes as well.
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// "1.234,56" is a figure, "12 kg" is not, and neither is an empty text. `fitLine` does not cut
// figures, since a number that lost digits would read as another number.
bool isFigure(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.isDigit(); }) &&
           std::ranges::none_of(text, [](QChar c) { return c.isLetter(); });
}

double leastPoints(const Typeface& face, bool whole) {
    // Rounded up to a step, so that it never falls under the share: 8 points may shrink to 6, and
    // 8.5 to 6.5, not 6.25. Whole text may go down to a single step.
    return whole ? pointStep : std::ceil(face.points * leastShare / pointStep) * pointStep;
}

/// How many characters of `text` fit in `width`.
qsizetype fittingLength(QStringView text, const Typeface& face, double width) {
    qsizetype length = 0;
    while (length < text.size()) {
        // A surrogate pair is measured and taken as one, so that a cut does not leave half a
        // character.
        const qsizetype step = text[length].isHighSurrogate() && length + 1 < text.size() ? 2 : 1;
        width -= textWidth(text.sliced(length, step), face);
        if (width < -tolerance)
            break;
        length += step;
    }
    return length;
}

QString elided(const QString& text, const Typeface& face, double width) {
    // The room for the ellipsis is set aside first. If even that does not fit, the ellipsis stands
    // alone.
    const double room = width - textWidth({&ellipsis, 1}, face);
    return printable(text.first(fittingLength(text, face, room))) + ellipsis;
}

// The body runs at least once, so an empty paragraph still gives an empty line.
void wrapParagraph(QStringView rest, const Typeface& face, double width, QStringList& lines) {
    do {
        qsizetype length = fittingLength(rest, face, width);
        if (length < rest.size()) {
            // The search starts at the first character that did not fit, so a word that exactly
            // fills the line stays on it: "ab cd" with room for two characters breaks at index 2
            // and gives "ab".
            const qsizetype blank = rest.lastIndexOf(u' ', length);
            // With no blank to break at, the word itself is cut. At least one character is taken,
            // however narrow the line, or the loop would not end.
            length = blank > 0 ? blank : std::max<qsizetype>(length, 1);
        }
        lines << printable(rest.first(length).toString());
        rest = rest.sliced(length).trimmed();
    } while (!rest.isEmpty());
}

} // namespace

// Underline and colour are not carried into the font.
QFont fontOf(const Typeface& face, int pixels) {
    QFont font{face.family};
    font.setPixelSize(std::max(pixels, 1));
    font.setBold(face.bold);
    font.setItalic(face.italic);
    // With no hinting, kerning or ligatures, a text is as wide as the sum of its characters at any size.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    return font;
}

double textWidth(QStringView text, const Typeface& face) {
    const Metrics& metrics = metricsOf(face);
    double ems = 0;
    QString rare;
    for (const QChar character : text) {
        if (character.unicode() < metrics.advances.size())
            ems += metrics.advances[character.unicode()];
        else
            rare += character;
    }
    // Characters outside the table are measured together, which keeps surrogate pairs whole. This
    // builds a font on each call, so it costs more than the table.
    if (!rare.isEmpty())
        ems += QFontMetricsF{fontOf(face, measuringPixels)}.horizontalAdvance(rare) / measuringPixels;
    return ems * face.em();
}

double ascentOf(const Typeface& face) {
    return metricsOf(face).ascent * face.em();
}

double lineHeightOf(const Typeface& face) {
    return metricsOf(face).lineHeight * face.em();
}

FittedLine fitLine(QString text, const TextStyle& style, double width) {
    FittedLine line{printable(std::move(text)), style.face};
    const double natural = textWidth(line.text, line.face);
    if (line.text.isEmpty() || natural <= width + tolerance)
        return line;

    const bool whole = style.keptWhole || isFigure(line.text);
    // Width grows in proportion to size, so the size follows without a search. At 8 points, a text
    // of 50 mm in 45 mm gives 7.2, rounded down to 7. In 30 mm it gives 4.75, below the limit of
    // 6, so it is set at 6 and elided, or at 4.75 if it must stay whole.
    const double fitting = std::floor(line.face.points * width / natural / pointStep) * pointStep;
    line.face.points = std::max(fitting, leastPoints(style.face, whole));
    line.elided = !whole && line.face.points > fitting;
    if (line.elided)
        line.text = elided(line.text, line.face, width);
    return line;
}

QStringList wrapLines(const QString& text, const Typeface& face, double width) {
    QStringList lines;
    // Split before `printable`, which would turn the line feeds into blanks.
    for (const QString& paragraph : text.split(u'\n'))
        wrapParagraph(printable(paragraph), face, width, lines);
    // Empty lines at the end are dropped, those in between are kept. An empty text gives no lines.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

FittedLines fitLines(const QString& text, const TextStyle& style, double width, double height) {
    const double least = leastPoints(style.face, style.keptWhole);
    // Each size is tried in turn, because smaller type also breaks the lines elsewhere: 8 points
    // goes through 7.75 and 7.5 down to 6.
    for (Typeface face = style.face;; face.points -= pointStep) {
        QStringList lines = wrapLines(text, face, width);
        // Never less than one line, even if the height is too small for it.
        const auto room =
            std::max<qsizetype>(1, static_cast<qsizetype>(height / lineHeightOf(face) + tolerance));
        if (lines.size() <= room)
            return {lines, face};
        if (face.points - pointStep < least) {
            lines.resize(room);
            // The ellipsis is added even if this line had room, to show that text was left out
            // after it.
            lines.last() = elided(lines.last(), face, width);
            return {lines, face, true};
        }
    }
}

} // namespace varenso
