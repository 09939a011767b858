/*
 * Keeps a grey rectangle with a black edge behind a control, so that a rim of it shows all round.
 * `follow` picks the control; `place` finds a parent with room, moves the mark there and watches
 * the widgets in between; `eventFilter` calls `place` again when one of them moves, resizes, shows
 * or hides.
 */
#include "ui/look/focus_mark.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolBar>

namespace varenso {
namespace {

constexpr QColor fill{0xC0, 0xC0, 0xC0};

/// One dialog unit across, as the font gives it, but never less than two pixels, so that the line stands
/// apart from the control's own.
int unitOf(const QWidget& widget) {
    // An average width of 10 gives 2.5, rounded to 3; one of 5 gives 1.25, and so the least, 2.
    return std::max(2, qRound(widget.fontMetrics().averageCharWidth() / 4.0));
}

bool isInToolBar(const QWidget& widget) {
    for (const QWidget* part = &widget; part; part = part->parentWidget())
        if (qobject_cast<const QToolBar*>(part))
            return true;
    return false;
}

/// A combo's line and a spin's line stand for their box.
QWidget* controlOf(QWidget* widget) {
    const bool isInnerLine =
        qobject_cast<QLineEdit*>(widget) &&
        (qobject_cast<QComboBox*>(widget->parent()) || qobject_cast<QAbstractSpinBox*>(widget->parent()));
    return isInnerLine ? widget->parentWidget() : widget;
}

} // namespace

FocusMark::FocusMark(QWidget& parent) : QWidget{&parent} {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setObjectName("FocusMark");
    hide();
}

bool FocusMark::isMarked(const QWidget& control) {
    if (!control.isVisible() || isInToolBar(control) || qobject_cast<const QComboBox*>(&control))
        return false;
    return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QAbstractSpinBox*>(&control) ||
           qobject_cast<const QPlainTextEdit*>(&control) || qobject_cast<const QTextEdit*>(&control) ||
           qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control);
}

void FocusMark::follow(QWidget* widget) {
    QWidget* control = widget ? controlOf(widget) : nullptr;
    if (control == target_)
        return place();
    // An empty `watched_` makes `place` install the filters for the new target, even when the
    // mark's parent stays the same.
    unwatch();
    target_ = control && isMarked(*control) ? control : nullptr;
    place();
}

void FocusMark::unwatch() {
    for (const QPointer<QWidget>& widget : watched_)
        if (widget)
            widget->removeEventFilter(this);
    watched_.clear();
}

/// Under the control, in the nearest of its parents that has room for the whole mark.
void FocusMark::place() {
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    const int unit = unitOf(*target_);
    QWidget* room = target_->parentWidget();
    QWidget* beneath = target_;
    QRect area = target_->geometry().adjusted(-unit, -unit, unit, unit);
    // Each step up turns `area` into the coordinates of the next parent. With a unit of 2, a
    // control at 0, 0 in a parent at 10, 10 gives an area from -2, -2, which does not fit; one
    // level up it starts at 8, 8. `beneath` stays the child of `room` that holds the control, as
    // `stackUnder` needs a sibling.
    while (room->parentWidget() && !room->rect().contains(area) && !room->isWindow()) {
        area.translate(room->pos());
        beneath = room;
        room = room->parentWidget();
    }
    if (parentWidget() != room || watched_.empty()) {
        setParent(room);
        unwatch();
        for (QWidget* part = target_; part && part != room; part = part->parentWidget()) {
            part->installEventFilter(this);
            watched_.emplace_back(part);
        }
    }
    // Only now does the position count from the right parent. `setParent` also hides a widget, so
    // `show` has to follow.
    setGeometry(area);
    stackUnder(beneath);
    show();
    update();
}

bool FocusMark::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: place(); break;
    default: break;
    }
    return false;
}

void FocusMark::paintEvent(QPaintEvent*) {
    QPainter painter{this};
    painter.setPen(Qt::black);
    painter.setBrush(fill);
    // The one pixel pen adds a pixel to the width and height, which would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace varenso
