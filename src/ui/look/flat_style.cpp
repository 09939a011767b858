/*
 * Draws and measures the controls on top of Fusion, taking over some elements and passing the rest
 * on to `QProxyStyle`. Qt calls the overrides, which look at the element and the widget and hand
 * the work to `painting`, or to the local functions for the frames and title bars of inner
 * windows. Combos, spins and texts are painted in pieces by separate calls, so one override leaves
 * out what another draws. The sizes answered here have to leave room for what is painted.
 */
#include "ui/look/flat_style.h"

#include "ui/look/control_painting.h"
#include "ui/look/dress.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableView>

namespace varenso {
namespace {

// Kept free at both ends of the title bar, and between the text and the nearest button.
constexpr int titleMargin = 10;

/// The frame of a window takes the colours of what it holds.
QPalette framePalette(const QWidget* frame) {
    const auto* child = qobject_cast<const QMdiSubWindow*>(frame);
    QPalette palette = child && child->widget() ? child->widget()->palette() : QApplication::palette();
    // `QPalette::color` without a group uses the current one. Fixing it to active leaves the
    // difference between active and inactive windows to `State_Active` alone.
    palette.setCurrentColorGroup(QPalette::Active);
    return palette;
}

QColor frameColour(const QStyleOption& option, const QWidget* frame) {
    const QPalette palette = framePalette(frame);
    return option.state & QStyle::State_Active ? palette.color(QPalette::Highlight)
                                               : painting::mixed(palette.color(QPalette::Window).darker(112),
                                                                 palette.color(QPalette::Highlight), 0.16F);
}

QColor titleColour(const QStyleOption& option, const QWidget* frame) {
    return framePalette(frame).color(option.state & QStyle::State_Active ? QPalette::HighlightedText
                                                                         : QPalette::WindowText);
}

bool isList(const QWidget* widget) {
    return qobject_cast<const QTableView*>(widget) != nullptr;
}

/// A list or a text, whose background is its box.
bool isBoxedArea(const QWidget* widget) {
    // The type is tested before the cast to `QFrame`, and a null widget fails that test. Only
    // `StyledPanel` counts, so an area with another frame or none is left to Fusion.
    return (isList(widget) || qobject_cast<const QPlainTextEdit*>(widget)) &&
           static_cast<const QFrame*>(widget)->frameShape() == QFrame::StyledPanel;
}

/// The line inside a combo or spin shows their box.
bool isInnerLine(const QWidget& line) {
    return qobject_cast<QComboBox*>(line.parent()) || qobject_cast<QAbstractSpinBox*>(line.parent());
}

bool isLetterTab(const QStyleOption* option) {
    // The shape alone tells letter tabs apart, so any tab bar set to `RoundedSouth` gets their
    // look and their size.
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    return tab && tab->shape == QTabBar::RoundedSouth;
}

void drawWindowFrame(QPainter& painter, const QStyleOption& option, const QWidget* frame) {
    painter.save();
    painter.setPen(
        QPen{frameColour(option, frame).darker(108), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin});
    painter.drawRect(QRectF{option.rect});
    painter.restore();
}

void drawTitleGlyph(QPainter& painter, QStyle::SubControl button, const QRect& place) {
    // `QRect::center` rounds down to whole pixels, which the added point makes up for. A place 28
    // wide from 0 has its centre at 13; the glyph is centred on 14 and runs from 9.5 to 18.5, on
    // the middle of the pixels.
    const QRectF box = QRectF{-4.5, -4.5, 9, 9}.translated(place.center() + QPoint{1, 1});
    if (button == QStyle::SC_TitleBarCloseButton) {
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.topRight());
    } else if (button == QStyle::SC_TitleBarMinButton) {
        painter.drawLine(box.bottomLeft(), box.bottomRight());
    } else if (button == QStyle::SC_TitleBarMaxButton) {
        painter.drawRect(box);
    } else {
        // Two overlapping windows: a square of 7 at the lower left, and of the one behind it only
        // the parts that would show at the top and right.
        painter.drawRect(box.adjusted(0, 2, -2, 0));
        painter.drawPolyline(
            QPolygonF{{box.topLeft() + QPointF{2, 0}, box.topRight(), box.bottomRight() - QPointF{0, 2}}});
    }
}

/// The height of a line of the widget's text, or of the program's when there is no widget.
int textHeight(const QStyleOption* option, const QWidget* widget) {
    if (widget)
        return widget->fontMetrics().height();
    return option ? option->fontMetrics.height() : QApplication::fontMetrics().height();
}

} // namespace

void FlatStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // The frame's box is painted under the whole area, so the viewport must not lay its own
    // background over it.
    if (isBoxedArea(widget))
        static_cast<QAbstractScrollArea*>(widget)->viewport()->setAutoFillBackground(false);
}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    // A `return` ends the painting here, while a `break` goes on to Fusion below the switch.
    switch (element) {
    case PE_FrameStatusBarItem: return;
    case PE_FrameWindow: return drawWindowFrame(*painter, *option, widget);
    case PE_FrameTabWidget: return painting::sheet(*painter, *option, widget);
    case PE_PanelButtonCommand: return painting::button(*painter, *option, widget);
    case PE_FrameFocusRect:
        // Buttons of every kind show the focus by themselves.
        if (qobject_cast<const QAbstractButton*>(widget))
            return;
        break;
    case PE_PanelLineEdit:
        if (!qobject_cast<const QLineEdit*>(widget))
            break;
        // The combo or spin paints the box around this line in `drawComplexControl`, and a second
        // one would show inside it.
        if (isInnerLine(*widget))
            return;
        if (dressOf(widget).boxedEntries)
            return painting::entryBox(*painter, *option, *widget);
        return drawOwnFrame(element, *option, *painter, *widget);
    case PE_Frame:
        // Only a text can go without the look's box. A list goes to `listBox` whatever
        // `boxedEntries` says.
        if (isBoxedArea(widget) && !isList(widget) && !dressOf(widget).boxedEntries)
            return drawOwnFrame(element, *option, *painter, *widget);
        if (isBoxedArea(widget))
            return (isList(widget) ? painting::listBox : painting::entryBox)(*painter, *option, *widget);
        break;
    default: break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

/// An entry without a box of the look's own keeps the toolkit's frame, filled as the box would be.
void FlatStyle::drawOwnFrame(PrimitiveElement element, const QStyleOption& option, QPainter& painter,
                             const QWidget& entry) const {
    const QColor fill = painting::entryFill(option, entry);
    // `PE_Frame` is only a border, and `polish` has turned off the viewport's background, so the
    // fill is laid down first. The panel of a line edit is filled from `Base`, which is set below.
    if (element == PE_Frame)
        painter.fillRect(option.rect, fill);
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
        // The option belongs to the caller and is const, so the colour is changed in a copy.
        QStyleOptionFrame filled = *frame;
        filled.palette.setColor(QPalette::Base, fill);
        return QProxyStyle::drawPrimitive(element, &filled, &painter, &entry);
    }
    QProxyStyle::drawPrimitive(element, &option, &painter, &entry);
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    switch (element) {
    case CE_HeaderSection:
    case CE_HeaderEmptyArea: return painting::heading(*painter, *option, widget);
    case CE_ToolBar:
        // A line one pixel high along the bottom is all that a tool bar gets.
        return painter->fillRect(QRect{option->rect.bottomLeft(), option->rect.bottomRight()},
                                 option->palette.mid());
    case CE_TabBarTab:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option))
            return drawTab(*tab, *painter, widget);
        break;
    case CE_PushButtonLabel:
        // A button without a text keeps its icon, since it would otherwise be blank.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            button && !button->text.isEmpty() && !dressOf(widget).buttonIcons) {
            QStyleOptionButton bare = *button;
            bare.icon = {};
            return QProxyStyle::drawControl(element, &bare, painter, widget);
        }
        break;
    default: break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FlatStyle::drawTab(const QStyleOptionTab& tab, QPainter& painter, const QWidget* widget) const {
    if (isLetterTab(&tab))
        return painting::letterTab(painter, tab);
    // The shape comes first, or it would cover the label. Fusion is asked for the label only, so
    // its own tab shape is not drawn.
    painting::tab(painter, tab, widget);

    const KindStyle& style = dressOf(widget);
    QStyleOptionTab label = tab;
    // A disabled tab, or one for which the theme has no colour, keeps the text colour of the
    // palette.
    if (const QColor& text = tab.state & State_Selected ? style.activeTabText : style.inactiveTabText;
        text.isValid() && tab.state & State_Enabled)
        label.palette.setColor(QPalette::WindowText, text);
    QProxyStyle::drawControl(CE_TabBarTabLabel, &label, &painter, widget);
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    // `subControlRect` also tells Qt which part was clicked, so the arrows stay over the areas
    // that react.
    const auto arrow = [&](SubControl part, Qt::ArrowType direction) {
        painting::arrow(*painter, *option, subControlRect(control, option, part, widget), direction);
    };
    if (const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
        bar && control == CC_TitleBar) {
        drawTitleBar(*bar, *painter, widget);
    } else if (widget && control == CC_ComboBox) {
        painting::entryBox(*painter, *option, *widget);
        arrow(SC_ComboBoxArrow, Qt::DownArrow);
    } else if (widget && control == CC_SpinBox) {
        painting::entryBox(*painter, *option, *widget);
        arrow(SC_SpinBoxUp, Qt::UpArrow);
        arrow(SC_SpinBoxDown, Qt::DownArrow);
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

void FlatStyle::drawTitleBar(const QStyleOptionTitleBar& bar, QPainter& painter,
                             const QWidget* widget) const {
    painter.save();
    painter.fillRect(bar.rect, frameColour(bar, widget));
    painter.setRenderHint(QPainter::Antialiasing);
    // Keeps the squares in the glyphs hollow.
    painter.setBrush(Qt::NoBrush);

    QRect title = bar.rect.adjusted(titleMargin, 0, -titleMargin, 0);
    for (const SubControl button :
         {SC_TitleBarCloseButton, SC_TitleBarMaxButton, SC_TitleBarNormalButton, SC_TitleBarMinButton}) {
        const QRect place = subControlRect(CC_TitleBar, &bar, button, widget);
        if (!(bar.subControls & button) || !place.isValid())
            continue;
        // The background of a button under the mouse is filled before its glyph, which would
        // otherwise be covered.
        const bool pointedAt = bar.activeSubControls & button && bar.state & (State_MouseOver | State_Sunken);
        if (pointedAt)
            painter.fillRect(place,
                             button == SC_TitleBarCloseButton ? QColor{0xD64545} : QColor{0, 0, 0, 40});
        painter.setPen(QPen{titleColour(bar, widget), 1.2});
        drawTitleGlyph(painter, button, place);
        // The text ends a margin before the leftmost button, in whatever order they come. In a bar
        // 300 wide from 0 the title first ends at 289; a button starting at 270 moves that to 260,
        // and one at 210 to 200.
        title.setRight(std::min(title.right(), place.left() - titleMargin));
    }

    // Set again because the loop sets a pen only for a button it draws.
    painter.setPen(titleColour(bar, widget));
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, bar.text);
    painter.restore();
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    // A font 14 high stays at 28, and one of 20 gives 32.
    case PM_TitleBarHeight: return std::max(28, (option ? option->fontMetrics.height() : 0) + 12);
    case PM_MdiSubWindowMinimizedWidth: return 240;
    // Check marks, radio marks and the icons of buttons grow with a large screen font, like their texts.
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        // Multiplied before dividing, as `4 / 5` alone is 0 in whole numbers. Text 30 high asks
        // for at least 24; a larger size from Fusion is kept.
        return std::max(QProxyStyle::pixelMetric(metric, option, widget), textHeight(option, widget) * 4 / 5);
    case PM_ButtonIconSize:
        return std::max(QProxyStyle::pixelMetric(metric, option, widget), textHeight(option, widget) * 7 / 8);
    case PM_DefaultFrameWidth:
        // Read from the dress, so a new dress has to make the list ask again, as `dress` does by
        // setting its frame style anew.
        if (isList(widget))
            return dressOf(widget).listBorderWidth;
        break;
    default: break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* answer) const {
    switch (hint) {
    case SH_EtchDisabledText:
    case SH_ComboBox_Popup:
    // Without a mask the inner windows keep the square corners that `drawWindowFrame` paints.
    case SH_WindowFrame_Mask: return 0;
    case SH_DialogButtonBox_ButtonsHaveIcons: return 1;
    // The colour travels as an `int` with the bits of a `QRgb`, alpha included, so a negative
    // number is normal here.
    case SH_Table_GridLineColor: return static_cast<int>(painting::gridColour(widget).rgb());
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
    // Only the height is raised, since a width of 0 leaves the other as it is. Text 16 high gives
    // at least 25.
    case CT_SpinBox: return size.expandedTo({0, option->fontMetrics.height() + 9});
    case CT_TabBarTab: {
        const int line = option->fontMetrics.height();
        // Text 16 high gives 16 by 23, of which `letterTab` leaves the top 3 free.
        return isLetterTab(option) ? QSize{line, line + 7} : size;
    }
    default: return size;
    }
}

} // namespace varenso
