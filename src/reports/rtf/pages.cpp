/*
 * Sets a text document on pages as words with fixed places. The blocks go in order through one
 * compositor, which breaks each into lines with Qt's layout, moves a height down the page line by
 * line, and begins a page when a line no longer fits. Fonts, tabs and widths are turned into twips
 * before the lines are broken; margins are added and millimetres reached only when a word or a
 * highlight is put on the page.
 */
#include "reports/rtf/pages.h"

#include "print/typesetting.h"

#include <QTextBlock>
#include <QTextLayout>

namespace varenso::rtf {
namespace {

Typeface faceOf(const QTextCharFormat& format) {
    TextStyle style = typeNamed(familyOf(format), pointsOf(format)).colored(colourOf(format.foreground()));
    style.face.bold = format.fontWeight() > QFont::Medium;
    style.face.italic = format.fontItalic();
    style.face.underlined = format.fontUnderline();
    return style.face;
}

/// Lines are laid out with a twip for a pixel, so that they owe nothing to the screen.
QFont fontInTwips(const QTextCharFormat& format) {
    // A twip is a twentieth of a point, so 12-point text is laid out at 240.
    return fontOf(faceOf(format), qRound(pointsOf(format) * twipsPerPoint));
}

QList<QTextLayout::FormatRange> runsInTwips(const QTextBlock& block) {
    QList<QTextLayout::FormatRange> runs = block.textFormats();
    for (QTextLayout::FormatRange& run : runs) {
        // Empties the run's format, so that the layout gets the font alone. The colours are read
        // from the block again in `setLine`.
        const QFont font = fontInTwips(std::exchange(run.format, {}));
        run.format.setFont(font);
    }
    return runs;
}

QTextOption optionInTwips(const QTextBlockFormat& format) {
    QTextOption option{format.alignment()};
    // A word longer than the line is broken inside instead of running past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(defaultTab);
    QList<QTextOption::Tab> tabs = format.tabPositions();
    for (QTextOption::Tab& tab : tabs)
        tab.position = toTwips(tab.position);
    option.setTabs(tabs);
    return option;
}

/// Works in twips, from the corner of the text area.
class Compositor {
public:
    Compositor(const PageSetup& setup, const QString& title) : setup_{setup} {
        const QSizeF paper = QSizeF{setup.paper} / twipsPerMillimetre;
        document_.title = title;
        document_.paper = {paper.width(), paper.height(), paper.width() > paper.height()};
        document_.printable = {{}, paper};
        // `setText` writes to the last page, so there has to be one from the start.
        newPage();
    }

    void set(const QTextBlock& block) {
        const QTextBlockFormat format = block.blockFormat();
        // At the top of a page the break is already there, and another would leave a blank page.
        if (y_ > 0 && format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            newPage();
        y_ += toTwips(format.topMargin());

        QTextLayout layout{block.text(), fontInTwips(block.charFormat())};
        layout.setFormats(runsInTwips(block));
        layout.setTextOption(optionInTwips(format));
        layout.setCacheEnabled(true);
        breakLines(layout, block);
        const bool spaced = format.lineHeightType() == QTextBlockFormat::ProportionalHeight;
        for (int index = 0; index < layout.lineCount(); ++index) {
            const QTextLine line = layout.lineAt(index);
            if (y_ > 0 && y_ + line.height() > setup_.textArea().height())
                newPage();
            // Done after the page is settled, so that the mark lands on the same page as its line.
            if (index == 0 && block.textList())
                setMark(block, line);
            setLine(block, line);
            // A proportional height of 150 moves down by 1.5 times the line's own height.
            y_ += line.height() * (spaced ? format.lineHeight() / 100 : 1);
        }
        y_ += toTwips(format.bottomMargin());
    }

    const Document& document() const { return document_; }

private:
    void newPage() {
        document_.pages.emplace_back();
        y_ = 0;
    }

    void breakLines(QTextLayout& layout, const QTextBlock& block) const {
        const QTextBlockFormat format = block.blockFormat();
        const int right = setup_.textArea().width() - toTwips(format.rightMargin());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            const int indent = leftIndentOf(block) + (line.lineNumber() ? 0 : toTwips(format.textIndent()));
            // Indents that leave no room must not push the text off the paper.
            const int left = std::max(std::min(indent, right - defaultTab), 0);
            // The height stays 0 because `set` decides where each line stands on the page.
            line.setPosition({static_cast<double>(left), 0});
            line.setLineWidth(std::max(right - left, defaultTab));
        }
        layout.endLayout();
    }

    void setMark(const QTextBlock& item, const QTextLine& line) {
        const QString mark = markOf(item);
        const double width = QFontMetricsF{fontInTwips(item.charFormat())}.horizontalAdvance(mark);
        // The mark ends a quarter of `markWidth` before the text, whatever its own width.
        setText(mark, item.charFormat(), line, line.cursorToX(0) - markWidth / 4.0 - width, width);
    }

    /// Word by word, since tabs and justification widen the blanks.
    void setLine(const QTextBlock& block, const QTextLine& line) {
        const QString text = block.text();
        for (const QTextLayout::FormatRange& run : block.textFormats()) {
            // The part of the run on this line: a run from 5 to 20 on a line from 10 to 30 gives
            // 10 to 20. For a run that lies elsewhere `from` is not below `end`, and nothing is
            // set.
            const int end = std::min(run.start + run.length, line.textStart() + line.textLength());
            for (int from = std::max(run.start, line.textStart()), to = from; from < end; from = to) {
                while (to < end && !text[to].isSpace())
                    ++to;
                const QString word = text.mid(from, to - from);
                // The blanks count in the word's width though not in its text, so that a highlight
                // runs on to the next word.
                while (to < end && text[to].isSpace())
                    ++to;
                const double left = line.cursorToX(from);
                // Blanks at the end of a line may hang over its width and are cut off there.
                const double right = std::min(line.cursorToX(to), line.x() + line.width());
                setText(word, run.format, line, left, right - left);
            }
        }
    }

    void setText(const QString& text, const QTextCharFormat& format, const QTextLine& line, double x,
                 double width) {
        Page& page = document_.pages.back();
        if (const QColor highlight = colourOf(format.background()); highlight.isValid())
            page.add(PageShape{.box = {onPaper(x, y_), onPaper(x + width, y_ + line.height())},
                               .stroke = {.color = {}},
                               .fill = highlight});
        page.add(PageText{text, faceOf(format), onPaper(x, y_ + line.ascent()), width / twipsPerMillimetre});
    }

    QPointF onPaper(double x, double y) const {
        // With a left margin of 1134 twips, an x of 0 comes out at about 20 millimetres.
        return QPointF{x + setup_.margins.left(), y + setup_.margins.top()} / twipsPerMillimetre;
    }

    PageSetup setup_;
    Document document_;
    double y_ = 0;
};

} // namespace

Document pagesOf(const QTextDocument& text, const PageSetup& setup, const QString& title) {
    Compositor compositor{setup, title};
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        compositor.set(block);
    return compositor.document();
}

} // namespace varenso::rtf
