#pragma once

#include <QTableWidget>

namespace varenso {

/// A list of texts whose marks are apart from its highlighted row, so that the arrow keys lose none.
///
/// A click marks one row, Space or Ctrl toggles one, and Shift marks all from the row last marked by hand.
class MarkingList : public QTableWidget {
public:
    /// `anchor` is where a range starts before any row has been marked.
    MarkingList(const QString& name, const QString& heading, std::optional<int> anchor = {});

    void append(const QString& text);
    /// Takes a row out. A highlight on or below it moves up.
    void remove(int row);
    /// Exchanges two rows, with their marks.
    void swap(int row, int other);
    bool isMarked(int row) const { return item(row, 0)->isSelected(); }
    void mark(int row, bool marked = true) { item(row, 0)->setSelected(marked); }
    void highlight(int row) { setCurrentCell(row, 0, QItemSelectionModel::NoUpdate); }

    QSize sizeHint() const override;

private:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex&, const QEvent*) const override {
        return QItemSelectionModel::NoUpdate;
    }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    void markCurrent(Qt::KeyboardModifiers modifiers);

    std::optional<int> anchor_;
    /// Ctrl and Shift act by themselves only if nothing else is pressed before they are let go.
    int lastPressed_ = 0;
};

} // namespace varenso
