/*
 * Finds texts that get less room on screen than they need, by comparing sizes. `clippedTexts` goes
 * through the widgets under a window, asks `needOf` for the text and least size of each kind it
 * knows, and sets that against what `sizeInSight` finds left once the parents have cut the widget.
 * Table headings are measured section by section instead. `beyondItsRoom` stands apart and
 * compares the outer size of a window with its room, whatever its position.
 */
#include "clerk/clipping.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

namespace varenso {
namespace {

// The least size at which a text counts as whole. A side of 0 can never be short, and an empty
// text keeps the widget out of the check.
struct Need {
    QString text;
    QSize size;
};

Need needOfLabel(const QLabel& label) {
    // One that takes whatever room it gets, like a running text, is cut on purpose.
    if (label.sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
        return {};
    if (label.wordWrap())
        return {label.text(), {0, label.heightForWidth(label.width())}};
    return {label.text(), label.minimumSizeHint()};
}

Need needOfButton(const QAbstractButton& button) {
    if (button.inherits("QToolButton") && !button.icon().isNull())
        return {};
    // A push button may lose its margins before it loses any text.
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    // The 4 is the gap between icon and text. A push button with a 16-pixel icon and a text of 40
    // x 15 needs 40 + 16 + 4 + 2 = 62 by 17.
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    const bool hasMargins = button.inherits("QPushButton") || button.inherits("QToolButton");
    return {button.text(), hasMargins ? text + QSize{icon + 2, 2} : button.sizeHint()};
}

Need needOfLine(const QLineEdit& line) {
    // Right alignment marks a number, which must show every digit. Other entries scroll, so only
    // their height counts.
    const bool isNumber = line.alignment().testFlag(Qt::AlignRight);
    const QFontMetrics metrics = line.fontMetrics();
    return {line.text(), {isNumber ? metrics.horizontalAdvance(line.text()) + 4 : 0, metrics.height()}};
}

Need needOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return needOfLabel(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return needOfButton(*button);
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget))
        return needOfLine(*line);
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return {group->title(), group->fontMetrics().size(Qt::TextShowMnemonic, group->title())};
    if (const auto* list = qobject_cast<const QComboBox*>(&widget))
        return {list->currentText(), {0, list->fontMetrics().height()}};
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget); tabs && tabs->count() > 0) {
        // Letters stand closer than they would like to.
        const int last = tabs->count() - 1;
        // The last title speaks for the whole bar. If it is one character long, 26 tabs need 26
        // widths of "M", or 260 pixels at 10 each.
        const bool letters = tabs->tabText(last).size() == 1;
        const int width =
            letters ? tabs->count() * tabs->fontMetrics().horizontalAdvance(u'M') : tabs->sizeHint().width();
        return {tabs->tabText(last), {width, tabs->fontMetrics().height()}};
    }
    return {};
}

/// What its parents leave of a widget. What lies in a scrolling area can be brought into sight.
QSize sizeInSight(const QWidget& widget, const QWidget& window) {
    QRect seen = widget.rect();
    // Each turn moves the visible part into the parent's coordinates and cuts it to the parent: a
    // label 100 wide at x = 60 in a parent 120 wide keeps 60. `window` has to be above `widget`,
    // or the walk runs past the topmost parent.
    for (const QWidget* part = &widget; part != &window; part = part->parentWidget()) {
        if (qobject_cast<QAbstractScrollArea*>(part->parentWidget()->parentWidget()))
            break;
        seen = seen.translated(part->pos()) & part->parentWidget()->rect();
    }
    return seen.size();
}

QStringList clippedHeadings(const QHeaderView& header) {
    QStringList clipped;
    for (int column = 0; column < header.count(); ++column) {
        const QString title = header.model()->headerData(column, header.orientation()).toString();
        const int room = header.orientation() == Qt::Horizontal ? header.sectionSize(column) : header.width();
        // A hidden section has size 0 and would be reported without the first test. A title 50
        // wide in a section of 52 is reported, since 52 < 50 + 4.
        if (!header.isSectionHidden(column) && room < header.fontMetrics().size(0, title).width() + 4)
            clipped << "heading \"" + title + u'"';
    }
    return clipped;
}

} // namespace

QStringList clippedTexts(const QWidget& window) {
    QStringList clipped;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->window() != window.window())
            continue;
        if (const auto* header = qobject_cast<const QHeaderView*>(widget))
            clipped += clippedHeadings(*header);
        const auto [text, needed] = needOf(*widget);
        const QSize seen = sizeInSight(*widget, window);
        // `expandedTo` takes the larger of each side, so the sizes differ as soon as one side is
        // short: a need of 120 x 15 turns 100 x 20 into 120 x 20.
        if (!text.isEmpty() && seen.expandedTo(needed) != seen)
            clipped << QString{"\"%1\" needs %2 x %3 and has %4 x %5"}
                           .arg(text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(seen.width())
                           .arg(seen.height());
    }
    return clipped;
}

QString beyondItsRoom(const QWidget& framed, QSize screen) {
    const QSize room = framed.isWindow() ? screen : framed.parentWidget()->size();
    if (room.expandedTo(framed.size()) == room)
        return {};
    return QString{"the window takes %1 x %2 and has %3 x %4"}
        .arg(framed.width())
        .arg(framed.height())
        .arg(room.width())
        .arg(room.height());
}

} // namespace varenso
