/*
 * Turns a page's millimetres into painter calls. `paintPage` scales the painter so that one unit
 * is a millimetre, then draws shapes, figures and texts, so that later kinds lie over earlier
 * ones. Texts must also come last because `paintTexts` scales the painter again and leaves it so
 * until `paintPage` restores it.
 */
#include "print/page_painter.h"

#include "print/typesetting.h"

#include <QPainter>
#include <QPainterPath>

namespace varenso {
namespace {

/// Fonts come in whole pixels, so text is drawn in a finer unit: twentieths of a point.
constexpr int textUnitsPerPoint = 20;
constexpr double textUnit = millimetresPerPoint / textUnitsPerPoint;

QPen penOf(const Stroke& stroke) {
    if (!stroke.color.isValid())
        return Qt::NoPen;
    QPen pen{stroke.color, stroke.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
    // Qt counts dashes in pen widths: a stroke 0.2 wide gets 5 and 5, which is 1 mm each.
    if (stroke.dashed)
        pen.setDashPattern({Stroke::dash / stroke.width, Stroke::dash / stroke.width});
    return pen;
}

void paintShape(QPainter& painter, const PageShape& shape) {
    painter.setPen(penOf(shape.stroke));
    painter.setBrush(shape.fill.isValid() ? QBrush{shape.fill} : QBrush{});
    if (shape.isLine)
        painter.drawLine(shape.box.topLeft(), shape.box.bottomRight());
    else
        painter.drawRoundedRect(shape.box, shape.radius, shape.radius);
}

void paintFigure(QPainter& painter, const PageFigure& figure) {
    if (figure.code.isNull()) {
        painter.drawImage(figure.box, figure.image);
        return;
    }
    // One path, so that no seam shows between neighbouring modules.
    QPainterPath path;
    for (const QRectF& bar : figure.code.barsIn(figure.box))
        path.addRect(bar);
    // The path holds the dark bars alone, so the whole box is whitened first, whatever shape lies
    // below.
    painter.fillRect(figure.box, ink::white);
    painter.fillPath(path, ink::black);
}

/// The font's own underline touches the letters in bold type.
void underline(QPainter& painter, const PageText& text) {
    const double em = text.face.em() / textUnit;
    const QPointF start = text.origin / textUnit + QPointF{0, 0.13 * em};
    painter.fillRect(QRectF{start, QSizeF{text.width / textUnit, 0.06 * em}}, QColor{text.face.color});
}

void paintTexts(QPainter& painter, const QList<PageText>& texts) {
    painter.scale(textUnit, textUnit);
    const Typeface* current = nullptr;
    for (const PageText& text : texts) {
        // Font and pen carry over between neighbouring texts of one typeface. `current` points
        // into the list, which outlives the loop.
        if (!current || *current != text.face) {
            current = &text.face;
            // A size of 10.26 points gives 205.2, rounded to 205 units, so it is off by a fortieth
            // of a point at most.
            painter.setFont(fontOf(text.face, qRound(text.face.points * textUnitsPerPoint)));
            painter.setPen(QColor{text.face.color});
        }
        painter.drawText(text.origin / textUnit, text.text.toString());
        if (text.face.underlined)
            underline(painter, text);
    }
}

} // namespace

void paintPage(QPainter& painter, const Page& page, double pixelsPerMillimetre) {
    painter.save();
    // The last hint keeps images in a PDF from lossy compression.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.scale(pixelsPerMillimetre, pixelsPerMillimetre);
    for (const PageShape& shape : page.shapes())
        paintShape(painter, shape);
    for (const PageFigure& figure : page.figures())
        paintFigure(painter, figure);
    paintTexts(painter, page.texts());
    painter.restore();
}

} // namespace varenso
