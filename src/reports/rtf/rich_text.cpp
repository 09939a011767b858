/*
 * Turns Qt's formats into the values RTF needs, with a default where a format says nothing, and
 * resets or edits whole documents. markOf() relies on styleOf(), so the mark and the list table
 * agree on what counts as a bullet.
 */
#include "reports/rtf/rich_text.h"

#include <QTextCursor>
#include <QTextList>

namespace varenso::rtf {

// The reference points into the constant table, so a caller may keep its address.
const ListStyle& styleOf(const QTextList& list) {
    const auto found = std::ranges::find(listStyles, list.format().style(), &ListStyle::style);
    return found == listStyles.end() ? listStyles.front() : *found;
}

// The block must be in a list.
QString markOf(const QTextBlock& item) {
    const QTextList& list = *item.textList();
    return styleOf(list).style == QTextListFormat::ListDisc ? "•" : list.itemText(item);
}

// A list item with a margin of 32 pixels starts at 32 * 15 + 480 = 960 twips.
int leftIndentOf(const QTextBlock& block) {
    return toTwips(block.blockFormat().leftMargin()) + (block.textList() ? markWidth : 0);
}

QString familyOf(const QTextCharFormat& format) {
    return format.fontFamilies().toStringList().value(0, defaultFamily);
}

double pointsOf(const QTextCharFormat& format) {
    return format.fontPointSize() > 0 ? format.fontPointSize() : defaultPoints;
}

QColor colourOf(const QBrush& brush) {
    return brush.style() == Qt::NoBrush || brush.color().alpha() == 0 ? QColor{} : brush.color();
}

void reset(QTextDocument& document) {
    document.clear();
    QFont font{defaultFamily, defaultPoints};
    // Unhinted letters are as wide on the screen as on paper, so lines break alike.
    font.setHintingPreference(QFont::PreferNoHinting);
    document.setDefaultFont(font);
    document.setIndentWidth(toPixels(markWidth));
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(toPixels(defaultTab));
    option.setUseDesignMetrics(true);
    document.setDefaultTextOption(option);
}

int replaceAll(QTextDocument& document, const QString& sought, const QString& replacement,
               QTextDocument::FindFlags flags) {
    QTextCursor step{&document};
    step.beginEditBlock();
    int count = 0;
    // The search goes on after the inserted text, so replacing "a" with "aa" comes to an end.
    for (QTextCursor found = document.find(sought, 0, flags); !found.isNull();
         found = document.find(sought, found, flags)) {
        found.insertText(replacement);
        ++count;
    }
    step.endEditBlock();
    return count;
}

} // namespace varenso::rtf
