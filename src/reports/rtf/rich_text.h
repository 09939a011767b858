#pragma once

#include <QMargins>
#include <QSize>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextList>

#include <array>

// What the reader, the writer, the printer and the editor agree on. The text itself is a `QTextDocument`.

namespace varenso::rtf {

/// RTF measures in twips, 1440 to the inch, and a text document in pixels, 96 to the inch.
constexpr int twipsPerPoint = 20;
constexpr double twipsPerPixel = 15;
constexpr double twipsPerMillimetre = 1440 / 25.4;

constexpr double toPixels(double twips) {
    return twips / twipsPerPixel;
}
constexpr int toTwips(double pixels) {
    return qRound(pixels * twipsPerPixel);
}

/// In twips: between the tab stops that nobody set, and from a list item's mark to its text.
constexpr int defaultTab = 720;
constexpr int markWidth = 480;

inline const QString defaultFamily = QStringLiteral("Arial");
constexpr int defaultPoints = 12;

/// In twips. The default is A4 with margins of 25 mm.
struct PageSetup {
    QSize paper{11906, 16838};
    QMargins margins{1417, 1417, 1417, 1417};

    QSize textArea() const { return paper.shrunkBy(margins); }
    bool operator==(const PageSetup&) const = default;
};

struct ListStyle {
    QTextListFormat::Style style;
    const char* caption;
    /// What a list table calls it, and what the older paragraph numbering does.
    int numberFormat;
    const char* numberingWord;
};
inline constexpr std::array listStyles{
    ListStyle{QTextListFormat::ListDisc, "Pontos", 23, "pnlvlblt"},
    ListStyle{QTextListFormat::ListDecimal, "Nrs. Arábicos", 0, "pndec"},
    ListStyle{QTextListFormat::ListLowerAlpha, "Letras Min.", 4, "pnlcltr"},
    ListStyle{QTextListFormat::ListUpperAlpha, "Letras Mai.", 3, "pnucltr"},
    ListStyle{QTextListFormat::ListLowerRoman, "Nrs.Romanos min.", 2, "pnlcrm"},
    ListStyle{QTextListFormat::ListUpperRoman, "Nrs.Romanos Mai.", 1, "pnucrm"},
};

/// Any other style counts as bullets.
const ListStyle& styleOf(const QTextList& list);
/// The bullet or the number before a list item.
QString markOf(const QTextBlock& item);
/// Where a paragraph's text starts, in twips.
int leftIndentOf(const QTextBlock& block);

QString familyOf(const QTextCharFormat& format);
double pointsOf(const QTextCharFormat& format);
/// Invalid for the automatic colour.
QColor colourOf(const QBrush& brush);

/// Empties a document and gives it the defaults above.
void reset(QTextDocument& document);

/// Replaces every occurrence, as one step to undo, and counts them. Each keeps its formatting.
int replaceAll(QTextDocument& document, const QString& sought, const QString& replacement,
               QTextDocument::FindFlags flags);

} // namespace varenso::rtf
