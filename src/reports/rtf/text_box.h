#pragma once

#include "reports/rtf/reader.h"

#include <QTextEdit>

namespace varenso::rtf {

/// The editable text, as wide as it is on paper. Formats apply to the selection, or to what is typed next.
class TextBox : public QTextEdit {
public:
    TextBox();

    /// Starts afresh with a file's contents: unchanged, and with nothing to undo.
    Reading load(QByteArrayView bytes);
    const PageSetup& page() const { return page_; }

    void setCharacterProperty(int property, const QVariant& value);
    void mergeParagraphFormat(const QTextBlockFormat& format) { textCursor().mergeBlockFormat(format); }
    QTextBlockFormat paragraphFormat() const { return textCursor().blockFormat(); }

    /// Null outside a list.
    const ListStyle* listStyle() const;
    void setListStyle(const ListStyle* style);

    /// Both count from 1. A line is one as it is shown, not a paragraph.
    int lineNumber() const;
    int positionInLine() const;

    QSize sizeHint() const override;

private:
    void insertFromMimeData(const QMimeData* source) override;
    void resizeEvent(QResizeEvent* event) override;
    void centreSheet();
    int sheetWidth() const;

    PageSetup page_;
};

} // namespace varenso::rtf
