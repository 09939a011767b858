/*
 * Collects what is drawn on a strip of page, in millimetres whatever unit the caller uses for
 * positions. The drawing methods turn an area into a box, add to `marks_` and call `reach`, which
 * lets a band without a set height grow. `drawOn` later copies the marks to a page, so one band
 * can be printed many times. Page numbers wait apart in `pageNumbers_`, because their text depends
 * on the count of pages.
 */
#include "print/band.h"

#include "print/typesetting.h"

#include <algorithm>

namespace varenso {
namespace {

/// The share of the spare width that goes to the left of a text.
double leadingShare(TextAlign align) {
    return align == TextAlign::Right ? 1 : align == TextAlign::Centre ? 0.5 : 0;
}

void setLine(Page& marks, const FittedLine& line, const QRectF& box, double baseline, TextAlign align) {
    if (line.text.isEmpty())
        return;
    // The spare width is shared out by the alignment: a text 30 wide, in a box 50 wide that begins
    // at 10, starts at 10, 20 or 30.
    const double width = textWidth(line.text, line.face);
    const double x = box.left() + (box.width() - width) * leadingShare(align);
    marks.add(PageText{line.text, line.face, {x, baseline}, width, line.elided});
}

} // namespace

// Only the height is scaled, as the width comes in millimetres. `height_` is worked out from
// `scale_`, which must stay declared before it in the class.
Band::Band(double width, double height, BandUnit unit)
    : scale_{unit == BandUnit::Mils ? millimetresFromMils(1) : 1},
      width_{width},
      height_{height * scale_},
      fitsContents_{height <= 0} {}

void Band::text(BandArea area, const QString& text, const TextStyle& style) {
    const QRectF box = lineBox(area, style.align);
    // A shrunken text keeps the baseline of its neighbours.
    setLine(marks_, fitLine(text, style, box.width()), box, box.top() + ascentOf(style.face), style.align);
    reach(box.top() + lineHeightOf(style.face));
}

void Band::field(BandArea area, const Value& value, const Picture& picture, const TextStyle& style) {
    const bool isNumber = std::holds_alternative<Decimal>(value) || std::holds_alternative<int>(value);
    TextStyle fieldStyle = isNumber ? style.whole() : style;
    // Without a width, right alignment would turn `x` into the end of the number instead of its
    // start, so such a field stays as it is.
    if (isNumber && style.align == TextAlign::Natural && area.width > 0)
        fieldStyle.align = TextAlign::Right;
    text(area, picture.show(value), fieldStyle);
}

double Band::paragraph(BandArea area, const QString& text, const TextStyle& style) {
    const QRectF box = lineBox(area, TextAlign::Left);
    const bool grows = area.height <= 0;
    const FittedLines fitted = grows ? FittedLines{wrapLines(text, style.face, box.width()), style.face}
                                     : fitLines(text, style, box.width(), box.height());
    double top = box.top();
    for (const QString& line : fitted.lines) {
        // Lines are compared by address, so an earlier line with the same text is not marked as
        // elided.
        const bool elided = fitted.elided && &line == &fitted.lines.last();
        setLine(marks_, {line, fitted.face, elided}, box, top + ascentOf(fitted.face), style.align);
        top += lineHeightOf(fitted.face);
    }
    // This grows even a band with a set height, which `reach` would leave alone.
    if (grows)
        height_ = std::max(height_, top);
    reach(box.bottom());
    return top / scale_;
}

void Band::pageNumber(BandArea area, const QString& pattern, const TextStyle& style) {
    const QRectF box = lineBox(area, style.align);
    pageNumbers_ << PageNumber{box, pattern, style.whole()};
    reach(box.top() + lineHeightOf(style.face));
}

void Band::line(BandArea area, const Stroke& stroke) {
    const QRectF box = toMillimetres(area);
    marks_.add(PageShape{.box = box, .isLine = true, .stroke = stroke});
    reach(box.bottom());
}

void Band::rule(double y, const Stroke& stroke) {
    line({0, y, width()}, stroke);
}

void Band::box(BandArea area, const BoxStyle& style) {
    const QRectF box = toMillimetres(area);
    marks_.add(PageShape{.box = box, .stroke = style.stroke, .fill = style.fill, .radius = style.radius});
    reach(box.bottom());
}

void Band::fill(BandArea area, QColor color) {
    box(area, {.fill = color, .stroke = {.color = {}}});
}

void Band::image(BandArea area, const QImage& image) {
    const QRectF box = toMillimetres(area);
    if (!image.isNull())
        marks_.add(
            PageFigure{{box.topLeft(), QSizeF{image.size()}.scaled(box.size(), Qt::KeepAspectRatio)}, image});
    // The area counts even when the image is null, so a missing picture does not change the height
    // of the band.
    reach(box.bottom());
}

void Band::barCode(BandArea area, const BarCode& code) {
    const QRectF box = toMillimetres(area);
    if (!code.isNull())
        marks_.add(PageFigure{.box = box, .code = code});
    reach(box.bottom());
}

void Band::insert(BandArea area, const Band& other) {
    const QPointF corner = toMillimetres(area).topLeft();
    other.drawOn(marks_, corner);
    // `drawOn` copies the background and the marks only, so the waiting page numbers have to be
    // moved over here.
    for (const PageNumber& number : other.pageNumbers_)
        pageNumbers_ << PageNumber{number.box.translated(corner), number.pattern, number.style};
    reach(corner.y() + other.height_);
}

QRectF Band::toMillimetres(BandArea area) const {
    return {area.x * scale_, area.y * scale_, area.width * scale_, area.height * scale_};
}

QRectF Band::lineBox(BandArea area, TextAlign align) const {
    QRectF box = toMillimetres(area);
    if (box.width() > 0)
        return box;
    const double before = box.left(), after = width_ - box.left();
    // In a band 200 wide with `x` at 80, a right-aligned text may take 0 to 80, a centred one 0 to
    // 160, and any other 80 to 200.
    double room = align == TextAlign::Right    ? before
                  : align == TextAlign::Centre ? 2 * std::min(before, after)
                                               : after;
    // A text placed beyond the edge is left as it is, for the layout check to find.
    if (room <= 0)
        room = width_;
    return {box.left() - room * leadingShare(align), box.top(), room, box.height()};
}

void Band::reach(double bottom) {
    if (fitsContents_)
        height_ = std::max(height_, bottom);
}

void Band::drawOn(Page& page, QPointF corner, Page::Strip strip) const {
    if (background_.isValid()) {
        // The background is cut to the part of the band inside the strip: for a band 100 high and
        // a strip from 60 to 150, it starts at 60 and is 40 high.
        const double top = std::max(strip.from, 0.0), bottom = std::min(strip.to, height_);
        const QRectF box{corner.x(), corner.y() + top, width_, bottom - top};
        page.add(PageShape{.box = box, .stroke = {.color = {}}, .fill = background_});
    }
    page.add(marks_, corner, strip);
}

} // namespace varenso
