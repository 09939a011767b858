#pragma once

#include <QPointer>
#include <QWidget>

namespace varenso {

/// The mark of the control being edited: a silver box with a black line, one unit outside the control, drawn
/// on what lies behind it, so that the control keeps its own colours. It is the same in every look.
///
/// Buttons, lists, combos, tabs and what is hidden are not marked.
class FocusMark : public QWidget {
public:
    explicit FocusMark(QWidget& parent);

    /// Marks the control that this widget is part of, or nothing when it is not marked; the mark then follows
    /// it wherever it moves.
    void follow(QWidget* widget);
    static bool isMarked(const QWidget& control);

private:
    void place();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void unwatch();

    QPointer<QWidget> target_;
    std::vector<QPointer<QWidget>> watched_;
};

} // namespace varenso
