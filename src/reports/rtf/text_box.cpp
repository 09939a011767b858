/*
 * Shows a document as a white sheet whose lines break at the paper's text width, and edits it
 * through the cursor. load() fills the document and sets page_, from which sheetWidth() follows;
 * the wrap width, the size hint and the side margins come from that. Pasted HTML passes through
 * write() and read() before it is inserted.
 */
#include "reports/rtf/text_box.h"

#include "reports/rtf/writer.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QTextList>

namespace varenso::rtf {
namespace {

constexpr int sheetEdge = 28;
constexpr int designedHeight = 370;

} // namespace

TextBox::TextBox() {
    // Black on white under any theme, as on paper.
    QPalette colours;
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(FixedPixelWidth);
    setMinimumHeight(designedHeight);
    load({});
}

// Turning undo off drops the old history, and the modified flag is cleared once the document is
// filled. page_ has to be set before sheetWidth() is used.
Reading TextBox::load(QByteArrayView bytes) {
    setUndoRedoEnabled(false);
    const Reading reading = read(bytes, *document());
    document()->setDocumentMargin(sheetEdge);
    setUndoRedoEnabled(true);
    document()->setModified(false);
    setTextCursor(QTextCursor{document()});
    page_ = reading.page;
    setLineWrapColumnOrWidth(sheetWidth());
    centreSheet();
    return reading;
}

void TextBox::setCharacterProperty(int property, const QVariant& value) {
    QTextCharFormat format;
    format.setProperty(property, value);
    mergeCurrentCharFormat(format);
}

const ListStyle* TextBox::listStyle() const {
    const QTextList* list = textCursor().currentList();
    return list ? &styleOf(*list) : nullptr;
}

// With the cursor in a list and nothing selected, the whole list changes style. Otherwise the
// paragraphs touched leave their lists and, unless style is null, form one new list, all as one
// step to undo.
void TextBox::setListStyle(const ListStyle* style) {
    QTextCursor cursor = textCursor();
    if (QTextList* list = cursor.currentList(); style && list && !cursor.hasSelection()) {
        QTextListFormat format = list->format();
        format.setStyle(style->style);
        list->setFormat(format);
        return;
    }
    cursor.beginEditBlock();
    // At the document's end this is an invalid block, which next() on the last block also gives,
    // so the loop still stops.
    const QTextBlock after = document()->findBlock(cursor.selectionEnd()).next();
    for (QTextBlock block = document()->findBlock(cursor.selectionStart()); block != after;
         block = block.next()) {
        if (QTextList* list = block.textList())
            list->remove(block);
    }
    // Leaving a list indents a paragraph, and an item has no first-line indent.
    QTextBlockFormat flush;
    flush.setIndent(0);
    flush.setTextIndent(0);
    cursor.mergeBlockFormat(flush);
    if (style)
        cursor.createList(style->style);
    cursor.endEditBlock();
}

int TextBox::lineNumber() const {
    const QTextCursor cursor = textCursor();
    int before = 0;
    // A paragraph that is not laid out yet has no lines and counts as one.
    for (QTextBlock block = document()->begin(); block != cursor.block(); block = block.next())
        before += std::max(block.layout()->lineCount(), 1);
    const QTextLine line = cursor.block().layout()->lineForTextPosition(cursor.positionInBlock());
    return before + (line.isValid() ? line.lineNumber() : 0) + 1;
}

int TextBox::positionInLine() const {
    return textCursor().columnNumber() + 1;
}

QSize TextBox::sizeHint() const {
    return {sheetWidth() + 4 * sheetEdge, designedHeight};
}

/// What is pasted goes through RTF, so that nothing is shown that saving would lose.
void TextBox::insertFromMimeData(const QMimeData* source) {
    if (!source->hasHtml())
        return QTextEdit::insertFromMimeData(source);
    QTextDocument pasted;
    pasted.setHtml(source->html());
    // write() has finished before read() replaces the document it worked from.
    read(write(pasted), pasted);
    textCursor().insertFragment(QTextDocumentFragment{&pasted});
    ensureCursorVisible();
}

void TextBox::resizeEvent(QResizeEvent* event) {
    centreSheet();
    QTextEdit::resizeEvent(event);
}

void TextBox::centreSheet() {
    // contentsRect() does not depend on the viewport margins, so setting them does not change the
    // next result. A spare width of 101 gives 49 on both sides, a negative one 0.
    const int spare = contentsRect().width() - verticalScrollBar()->sizeHint().width() - sheetWidth();
    const int side = std::max(spare / 2 - 1, 0);
    setViewportMargins(side, 0, side, 0);
}

// A4 with margins of 1417 twips leaves 9072, or 605 pixels, which makes 661 with both edges.
int TextBox::sheetWidth() const {
    return qRound(toPixels(page_.textArea().width())) + 2 * sheetEdge;
}

} // namespace varenso::rtf
