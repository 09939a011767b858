/*
 * Draws title bars and window frames as flat areas in the colours of the application's palette,
 * and leaves the other drawing to QProxyStyle. Frame and title bar share frameColour, so a
 * window's border and caption change together when it gains or loses the active state. The
 * overrides of metrics, hints and sizes make room for the larger title bar, buttons and entries.
 */
#include "ui/flat_style.h"

#include <QApplication>
#include <QPainter>

namespace varenso {
namespace {

constexpr int titleMargin = 10;

// Reads the Active group in both cases; an inactive window is told apart by its role, Mid made 8%
// lighter, and not by the Inactive group.
QColor frameColour(const QStyleOption& option) {
    const QPalette palette = QApplication::palette();
    return option.state & QStyle::State_Active ? palette.color(QPalette::Active, QPalette::Highlight)
                                               : palette.color(QPalette::Active, QPalette::Mid).lighter(108);
}

QColor titleColour(const QStyleOption& option) {
    const auto role = option.state & QStyle::State_Active ? QPalette::HighlightedText : QPalette::WindowText;
    return QApplication::palette().color(QPalette::Active, role);
}

void drawTitleGlyph(QPainter& painter, QStyle::SubControl button, const QRect& place) {
    // QRect::center() rounds down, so one pixel is added. A button 28 wide at 0 has its centre at
    // 13, which becomes 14, and the glyph runs from 9.5 to 18.5.
    const QRectF box = QRectF{-4.5, -4.5, 9, 9}.translated(place.center() + QPoint{1, 1});
    if (button == QStyle::SC_TitleBarCloseButton) {
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.topRight());
    } else if (button == QStyle::SC_TitleBarMinButton) {
        painter.drawLine(box.bottomLeft(), box.bottomRight());
    } else if (button == QStyle::SC_TitleBarMaxButton) {
        painter.drawRect(box);
    } else {
        // The restore glyph is a 7 by 7 square at the lower left, with the top and right edges of
        // a second one showing behind it.
        painter.drawRect(box.adjusted(0, 2, -2, 0));
        painter.drawPolyline(
            QPolygonF{{box.topLeft() + QPointF{2, 0}, box.topRight(), box.bottomRight() - QPointF{0, 2}}});
    }
}

} // namespace

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (element == PE_FrameWindow) {
        painter->save();
        painter->setPen(
            QPen{frameColour(*option).darker(108), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin});
        painter->drawRect(QRectF{option->rect});
        // The frame around status bar items is left out by drawing nothing for it.
        painter->restore();
    } else if (element != PE_FrameStatusBarItem) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    // The cast gives null when the option is of another type, so the test below needs both the
    // control and the pointer.
    const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
    if (control == CC_TitleBar && bar)
        drawTitleBar(*bar, *painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void FlatStyle::drawTitleBar(const QStyleOptionTitleBar& bar, QPainter& painter,
                             const QWidget* widget) const {
    painter.save();
    painter.fillRect(bar.rect, frameColour(bar));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);

    QRect title = bar.rect.adjusted(titleMargin, 0, -titleMargin, 0);
    for (const SubControl button :
         {SC_TitleBarCloseButton, SC_TitleBarMaxButton, SC_TitleBarNormalButton, SC_TitleBarMinButton}) {
        const QRect place = subControlRect(CC_TitleBar, &bar, button, widget);
        if (!(bar.subControls & button) || !place.isValid())
            continue;
        // The bar's state is tested too, so a button is lit only while the mouse is over the bar
        // or a button is held down. Close turns red; the others get a translucent black that
        // darkens whichever frame colour lies below.
        const bool pointedAt = bar.activeSubControls & button && bar.state & (State_MouseOver | State_Sunken);
        if (pointedAt)
            painter.fillRect(place,
                             button == SC_TitleBarCloseButton ? QColor{0xD64545} : QColor{0, 0, 0, 40});
        painter.setPen(QPen{titleColour(bar), 1.2});
        drawTitleGlyph(painter, button, place);
        // The title ends one margin before the leftmost button drawn, whatever the order of the
        // loop. With a button at 272 its right edge becomes 262, and drawText clips a longer title
        // there.
        title.setRight(std::min(title.right(), place.left() - titleMargin));
    }

    painter.setPen(titleColour(bar));
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, bar.text);
    painter.restore();
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    // A font 20 high gives 32, one 14 high gives the minimum of 28, as does a call without an
    // option.
    case PM_TitleBarHeight: return std::max(28, (option ? option->fontMetrics.height() : 0) + 12);
    case PM_MdiSubWindowMinimizedWidth: return 240;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* answer) const {
    switch (hint) {
    case SH_EtchDisabledText:
    case SH_ComboBox_Popup:
    case SH_WindowFrame_Mask: return 0;
    case SH_DialogButtonBox_ButtonsHaveIcons: return 1;
    default: return QProxyStyle::styleHint(hint, option, widget, answer);
    }
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                  const QWidget* widget) const {
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    switch (type) {
    case CT_PushButton: return size + QSize{8, 4};
    case CT_LineEdit:
    case CT_ComboBox:
    // Only the height has a minimum, as the width of 0 never widens anything. With a font 16 high,
    // a field of 22 grows to 25 and one of 30 stays as it is.
    case CT_SpinBox: return size.expandedTo({0, option->fontMetrics.height() + 9});
    default: return size;
    }
}

} // namespace varenso
