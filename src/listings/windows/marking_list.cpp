/*
 * Keeps marks and highlight apart in a one-column table: the marks are Qt's selection, and the
 * highlight is its current cell. Qt's own selecting is switched off, so the mouse and key handlers
 * move the highlight and call markCurrent, which sets the marks and the anchor of a range. Ctrl
 * and Shift also act when released, if nothing else was pressed in between.
 */
#include "listings/windows/marking_list.h"

#include "ui/kit/controls.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace varenso {
namespace {

/// Sets the highlighted row apart among marked ones, also while a button has the focus.
class HighlightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

private:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base class fills in the text and font, so it has to run before they are changed.
        QStyledItemDelegate::initStyleOption(option, index);
        if (index == static_cast<const QTableWidget*>(parent())->currentIndex()) {
            option->font.setBold(true);
            option->text.prepend("► ");
        }
    }
};

} // namespace

MarkingList::MarkingList(const QString& name, const QString& heading, std::optional<int> anchor)
    : QTableWidget{0, 1}, anchor_{anchor} {
    setObjectName(name);
    setHorizontalHeaderLabels({heading});
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Lets several items be selected at once, which `mark` relies on.
    setSelectionMode(MultiSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(false);
    // The delegate casts its parent to a table, so it must be created with the list as parent.
    setItemDelegate(new HighlightDelegate{this});
}

QSize MarkingList::sizeHint() const {
    return {widthFor("@s30", fontMetrics()), 15 * verticalHeader()->defaultSectionSize()};
}

void MarkingList::append(const QString& text) {
    insertRow(rowCount());
    setItem(rowCount() - 1, 0, new QTableWidgetItem{text});
    // The first row is highlighted as it arrives, so a filled list has a current row from the
    // start.
    if (rowCount() == 1)
        highlight(0);
}

void MarkingList::remove(int row) {
    // Read before the row goes, since Qt may move the current cell itself. With the highlight on
    // 4, removing row 2 puts it on 3 and removing row 4 also gives 3, while removing row 6 leaves
    // it on 4.
    const int current = currentRow();
    removeRow(row);
    highlight(row <= current ? std::max(current - 1, 0) : current);
}

// The highlight stays on its row number, so a caller that wants it to follow the text moves it
// afterwards.
void MarkingList::swap(int row, int other) {
    const QString text = item(row, 0)->text();
    const bool marked = isMarked(row);
    item(row, 0)->setText(item(other, 0)->text());
    mark(row, isMarked(other));
    item(other, 0)->setText(text);
    mark(other, marked);
}

void MarkingList::mousePressEvent(QMouseEvent* event) {
    // A click while Ctrl or Shift is held uses up the key, so letting it go marks nothing more.
    lastPressed_ = 0;
    if (const int row = rowAt(event->position().toPoint().y()); row >= 0) {
        highlight(row);
        markCurrent(event->modifiers());
    }
}

void MarkingList::keyPressEvent(QKeyEvent* event) {
    lastPressed_ = event->key();
    switch (event->key()) {
    case Qt::Key_Space: return markCurrent(Qt::ControlModifier);
    case Qt::Key_Home: highlight(0); break;
    case Qt::Key_End: highlight(rowCount() - 1); break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: QTableWidget::keyPressEvent(event); break;
    // Keys the list has no use for are passed on to the parent widget.
    default: return event->ignore();
    }
    // A plain move leaves the marks alone. With Shift held, the range is drawn again up to the row
    // just reached.
    if (event->modifiers() & Qt::ShiftModifier)
        markCurrent(Qt::ShiftModifier);
}

void MarkingList::keyReleaseEvent(QKeyEvent* event) {
    // With Ctrl down, Down pressed and Ctrl let go, the last key is no longer Ctrl, so nothing is
    // toggled.
    if (std::exchange(lastPressed_, 0) != event->key())
        return;
    if (event->key() == Qt::Key_Control)
        markCurrent(Qt::ControlModifier);
    else if (event->key() == Qt::Key_Shift)
        markCurrent(Qt::ShiftModifier);
}

// Shift keeps the anchor, and anything else moves it to the current row first. With the anchor on
// 2, Shift on row 5 marks 2 to 5 and clears the rest, and Shift on row 0 then marks 0 to 2. A
// plain click is a range of one row. With Ctrl and Shift together, Shift decides.
void MarkingList::markCurrent(Qt::KeyboardModifiers modifiers) {
    const int current = currentRow();
    if (current < 0)
        return;
    const bool extends = modifiers & Qt::ShiftModifier;
    if (!extends || !anchor_)
        anchor_ = current;
    if (!extends && (modifiers & Qt::ControlModifier))
        return mark(current, !isMarked(current));
    const auto [first, last] = std::minmax(*anchor_, current);
    for (int row = 0; row < rowCount(); ++row)
        mark(row, first <= row && row <= last);
}

} // namespace varenso
