/*
 * Paints boxes, buttons, tabs, sheets, headings and arrows with a `QPainter`. Where the dress of
 * the window matters, a painter looks up its `KindStyle` through `dressOf`, lets the small helpers
 * choose a fill and a line, and passes both to `box`, which draws the outlined shapes. A colour
 * the theme leaves invalid is replaced by a plain one or by one from the option's palette. Nothing
 * is kept between calls, so each repaint follows the widget's present state and dress.
 */
#include "ui/look/control_painting.h"

#include "ui/look/dress.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>

namespace varenso::painting {
namespace {

constexpr qreal cornerRadius = 3.5;

/// The colours of the boxes where no theme gives others.
namespace plain {
constexpr QColor line{0x80, 0x80, 0x80};
constexpr QColor editable{0xFF, 0xFF, 0xFF};
constexpr QColor readOnly{0xFF, 0xDD, 0xEE};
constexpr QColor required{0xFF, 0xFF, 0x8E};
} // namespace plain

QColor either(const QColor& themed, const QColor& otherwise) {
    return themed.isValid() ? themed : otherwise;
}

// Taken from the active group, so the accent does not change when the window is inactive or the
// control is disabled.
QColor accentOf(const QStyleOption& option) {
    return option.palette.color(QPalette::Active, QPalette::Highlight);
}

/// Of everything that is not a box to type in.
QColor outlineOf(const QStyleOption& option, const KindStyle& style) {
    return either(style.line, option.palette.color(QPalette::Window).darker(135));
}

bool has(const QStyleOption& option, QStyle::State state) {
    return option.state.testAnyFlags(state);
}

void box(QPainter& painter, const QRect& place, const QBrush& fill, const QColor& line, bool rounded = true) {
    const qreal radius = rounded ? cornerRadius : 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(line);
    painter.setBrush(fill);
    // The half pixel inset keeps the one pixel line inside `place` and on the middle of the
    // pixels: a box of 100 by 20 at the origin is outlined from 0.5, 0.5 to 99.5, 19.5.
    painter.drawRoundedRect(QRectF{place}.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
}

/// A combo is marked read-only on the line inside it.
bool isReadOnly(const QWidget& entry) {
    // A combo without a line to type in falls through to the property, and a widget that lacks the
    // property counts as editable.
    const auto* combo = qobject_cast<const QComboBox*>(&entry);
    return combo && combo->lineEdit() ? combo->lineEdit()->isReadOnly() : entry.property("readOnly").toBool();
}

bool isRequired(const QWidget& entry) {
    return !isReadOnly(entry) && entry.property("required").toBool();
}

// The order decides when several states hold: disabled, read-only, focus, required. A required
// entry with the focus takes `selectedEntry` if the theme has one, and otherwise keeps its
// required colour.
QColor fillFor(const QStyleOption& option, const QWidget& entry, const KindStyle& style) {
    if (!has(option, QStyle::State_Enabled))
        return option.palette.color(QPalette::Window);
    if (isReadOnly(entry))
        return either(style.readOnlyEntry, plain::readOnly);
    if (entry.hasFocus() && style.selectedEntry.isValid())
        return style.selectedEntry;
    return isRequired(entry) ? either(style.requiredEntry, plain::required)
                             : either(style.entry, plain::editable);
}

/// A picture named "xpbutton" comes in several widths, so that its corners are not stretched.
QString sizedPicture(const QString& name, QSize size) {
    if (!name.contains("xpbutton", Qt::CaseInsensitive))
        return name;
    const auto variant = [&](const char* suffix) { return name.chopped(4) + suffix; };
    // Both sides must be under 20 for "14". After that only the width counts: 24 gives "10", 25 to
    // 75 the name as it is, 76 to 125 "100", and 126 or more "130".
    if (size.width() < 20 && size.height() < 20)
        return variant("14.bmp");
    if (size.width() > 75)
        return variant(size.width() > 125 ? "130.bmp" : "100.bmp");
    return size.width() < 25 ? variant("10.bmp") : name;
}

/// The button that Enter would press.
bool isSelected(const QStyleOption& option) {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    // A default button gives up its mark while a push button has the focus, since that one is
    // marked through `State_HasFocus` instead.
    const bool isDefault = button && button->features.testFlag(QStyleOptionButton::DefaultButton) &&
                           !qobject_cast<QPushButton*>(QApplication::focusWidget());
    return has(option, QStyle::State_Enabled) && (isDefault || has(option, QStyle::State_HasFocus));
}

// Returns false when the theme names no picture or the picture is null, and `button` then draws
// the button itself. Only the ordinary picture is chosen by size.
bool buttonPicture(QPainter& painter, const QStyleOption& option, const KindStyle& style) {
    if (style.buttonPicture.isEmpty())
        return false;
    const QPixmap picture =
        stylePicture(isSelected(option) ? style.selectedButtonPicture
                                        : sizedPicture(style.buttonPicture, option.rect.size()));
    if (!picture.isNull())
        painter.drawPixmap(option.rect, picture);
    return !picture.isNull();
}

// The transparent colour is black with no alpha, so it must not go through `mixed`, which drops
// the alpha. `tab` puts the window's colour in its place first.
QColor sheetColour(const KindStyle& style) {
    return style.transparentSheet ? QColor{Qt::transparent} : either(style.activeTab, Qt::white);
}

} // namespace

// A `part` of 0 gives `from` and 1 gives `to`. The result is opaque.
QColor mixed(const QColor& from, const QColor& to, float part) {
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), part),
                            std::lerp(from.greenF(), to.greenF(), part),
                            std::lerp(from.blueF(), to.blueF(), part));
}

void entryBox(QPainter& painter, const QStyleOption& option, const QWidget& entry) {
    const KindStyle& style = dressOf(&entry);
    const QColor fill = fillFor(option, entry, style);
    const QColor line = either(style.line, isRequired(entry) ? Qt::black : plain::line);
    // In a themed window, the line of an entry that takes no typing fades 45 percent towards the
    // fill: 128 over a fill of 255 becomes about 185.
    const bool takesTyping = has(option, QStyle::State_Enabled) && !isReadOnly(entry);
    box(painter, option.rect, fill, takesTyping || !style.themed ? line : mixed(line, fill, 0.45F),
        style.boxedEntries);
}

QColor entryFill(const QStyleOption& option, const QWidget& entry) {
    return fillFor(option, entry, dressOf(&entry));
}

void listBox(QPainter& painter, const QStyleOption& option, const QWidget& list) {
    const KindStyle& style = dressOf(&list);
    // A list whose window only waits for another is not switched off.
    const bool switchedOff = !list.isEnabled() && list.parentWidget()->isEnabled();
    // Switched off by itself, a list looks read-only; disabled along with its parent, it takes the
    // window's colour.
    const QColor fill = switchedOff        ? either(style.readOnlyEntry, plain::readOnly)
                        : list.isEnabled() ? either(style.list, plain::editable)
                                           : option.palette.color(QPalette::Window);
    box(painter, option.rect, fill, either(style.line, plain::line), style.boxedLists);
}

void arrow(QPainter& painter, const QStyleOption& option, const QRect& place, Qt::ArrowType direction) {
    const qreal size = std::clamp(place.height() / 4.0, 3.0, 4.0);
    // y grows downwards, so a positive `rise` puts the middle point below the ends. Any direction
    // but up is drawn as down.
    const qreal rise = direction == Qt::UpArrow ? -size / 2 : size / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF{place}.center());
    painter.setPen(QPen{option.palette.placeholderText(), 1.4, Qt::SolidLine, Qt::RoundCap});
    painter.drawPolyline(QPolygonF{{{-size, -rise}, {0, rise}, {size, -rise}}});
    painter.restore();
}

void button(QPainter& painter, const QStyleOption& option, const QWidget* widget) {
    const KindStyle& style = dressOf(widget);
    if (buttonPicture(painter, option, style))
        return;
    const bool enabled = has(option, QStyle::State_Enabled);
    const bool pressed = has(option, QStyle::State_Sunken | QStyle::State_On);
    const bool pointedAt = enabled && has(option, QStyle::State_MouseOver);
    const bool selected = isSelected(option);
    // At rest a flat button paints nothing, and what lies behind it shows.
    if (style.flatButtons && !pressed && !pointedAt && !selected)
        return;

    const QColor window = option.palette.color(QPalette::Window);
    // Pressed sets the tint alone, while the other two add up: selected and pointed at gives 0.17.
    const float tint = pressed ? 0.28F : (selected ? 0.10F : 0.0F) + (pointedAt ? 0.07F : 0.0F);
    const QColor face = mixed(mixed(window, Qt::white, enabled ? 0.85F : 0.0F), accentOf(option), tint);
    QLinearGradient sheen{option.rect.topLeft(), option.rect.bottomLeft()};
    sheen.setStops({{0, face}, {1, face.darker(103)}});
    const QColor outline = outlineOf(option, style);
    box(painter, option.rect, sheen,
        selected || pressed ? accentOf(option) : mixed(outline, window, enabled ? 0.0F : 0.45F));
}

void sheet(QPainter& painter, const QStyleOption& option, const QWidget* widget) {
    const KindStyle& style = dressOf(widget);
    box(painter, option.rect, sheetColour(style), outlineOf(option, style), false);
}

void tab(QPainter& painter, const QStyleOptionTab& option, const QWidget* widget) {
    const KindStyle& style = dressOf(widget);
    const QColor window = option.palette.color(QPalette::Window);
    const bool selected = has(option, QStyle::State_Selected);
    QColor fill = selected ? sheetColour(style) : either(style.inactiveTab, window.darker(106));
    if (style.transparentSheet)
        fill = window;

    // The selected tab stands higher, and reaches over the edge of the sheet.
    const bool isLast =
        option.position == QStyleOptionTab::End || option.position == QStyleOptionTab::OnlyOneTab;
    // In a rectangle 30 high the selected tab keeps all 30, and the others lose 2 at the top and 2
    // at the bottom. Each tab but the last leaves a pixel free on the right.
    const QRect shown = option.rect.adjusted(0, selected ? 0 : 2, isLast ? 0 : -1, selected ? 0 : -2);
    // Eight pixels longer than what is shown, so that the clip cuts off the lower round corners
    // and the bottom line, and the tab stays open towards the sheet.
    const QRect shape = shown.adjusted(0, 0, 0, 8);
    const QColor outline = outlineOf(option, style);
    painter.save();
    painter.setClipRect(shown, Qt::IntersectClip);
    box(painter, shape, fill, selected ? outline : mixed(outline, fill, 0.5F));
    if (selected) {
        // The same shape again, clipped to its top two pixels, gives an accent strip that follows
        // the round corners.
        painter.setClipRect(QRect{shown.topLeft(), QSize{shown.width(), 2}}, Qt::IntersectClip);
        box(painter, shape, option.palette.highlight(), option.palette.color(QPalette::Highlight));
    }
    painter.restore();
}

void letterTab(QPainter& painter, const QStyleOptionTab& option) {
    const QRect place = option.rect.adjusted(0, 3, 0, 0);
    const bool selected = has(option, QStyle::State_Selected);
    if (selected || has(option, QStyle::State_MouseOver)) {
        const QColor fill = option.palette.color(selected ? QPalette::Highlight : QPalette::Mid);
        box(painter, place, fill, fill);
    }
    painter.save();
    painter.setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::WindowText));
    painter.drawText(place, Qt::AlignCenter, option.text);
    painter.restore();
}

void heading(QPainter& painter, const QStyleOption& option, const QWidget* widget) {
    const QRect& place = option.rect;
    painter.fillRect(place, option.palette.color(QPalette::Window));
    // `QRect` includes both corner points, so a rectangle between two corners of one side is a
    // line one pixel thick.
    painter.fillRect(QRect{place.topRight(), place.bottomRight()}, gridColour(widget));
    painter.fillRect(QRect{place.bottomLeft(), place.bottomRight()}, outlineOf(option, dressOf(widget)));
}

// With the plain colours, 128 moved 0.6 of the way to 255 gives 204.
QColor gridColour(const QWidget* list) {
    const KindStyle& style = dressOf(list);
    // Fainter than the box, so that the rows are read before the lines.
    return mixed(either(style.line, plain::line), either(style.list, plain::editable), 0.6F);
}

} // namespace varenso::painting
