/*
 * Measures the finished marks of each page and returns a line for each fault. `faultsOf` looks for
 * overlaps among texts and figures before it adds lines and boxes to the marks, because a frame
 * around a text or a rule beneath it is no fault. Lines and boxes are still held to the printable
 * area, and their upright strokes are checked against the texts.
 */
#include "print/layout_check.h"

#include <algorithm>

namespace varenso {
namespace {

/// Marks may touch, or cross an edge, by this many millimetres.
constexpr double slack = 0.05;
constexpr double leastReadablePoints = 4;

struct Mark {
    QRectF box;
    QString name;
};

QString nameOf(const QString& what, const QRectF& box) {
    return QString{"%1 at (%2, %3)"}.arg(what, QString::number(box.x(), 'f', 1),
                                         QString::number(box.y(), 'f', 1));
}

bool isInside(const QRectF& box, const QRectF& printable) {
    const QRectF allowed = printable + (QMarginsF{} + slack);
    // The corners are asked one by one because `QRectF::contains` refuses a rectangle without
    // width or height, which is what the box of a straight line is.
    return allowed.contains(box.topLeft()) && allowed.contains(box.bottomRight());
}

void findOverlaps(QList<Mark> marks, QStringList& faults) {
    // Sorted by top edge, the marks let the inner loop stop at the first one that begins at or
    // below this one's bottom. With spans of 10 to 14, 12 to 16 and 15 to 18, the first is
    // compared with the second alone, and the second with the third.
    std::ranges::sort(marks, {}, [](const Mark& mark) { return mark.box.top(); });
    for (auto mark = marks.cbegin(); mark != marks.cend(); ++mark) {
        for (auto other = mark + 1; other != marks.cend() && other->box.top() < mark->box.bottom(); ++other) {
            const QRectF common = mark->box & other->box;
            if (common.width() > slack && common.height() > slack)
                faults << mark->name + " overlaps " + other->name;
        }
    }
}

/// A vertical rule, a box's side among them, that runs through or against the ink of a text strikes it out.
void findRulesThroughTexts(const Page& page, QStringList& faults) {
    QList<QRectF> rules;
    const auto rule = [&rules](double x, const QRectF& box, const Stroke& stroke) {
        // The stroke straddles its line: 0.15 wide at x = 50, it covers 49.925 to 50.075.
        rules << QRectF{x - stroke.width / 2, box.top(), stroke.width, box.height()};
    };
    for (const PageShape& shape : page.shapes()) {
        // A shape without a stroke colour draws no rule, and a level or slanting line is not a
        // vertical one.
        if (!shape.stroke.color.isValid() || (shape.isLine && shape.box.width() != 0))
            continue;
        rule(shape.box.left(), shape.box, shape.stroke);
        if (!shape.isLine)
            rule(shape.box.right(), shape.box, shape.stroke);
    }
    for (const PageText& text : page.texts()) {
        const QRectF ink = text.inkBox();
        for (const QRectF& stroke : std::as_const(rules)) {
            const QRectF common = ink & stroke;
            if (common.width() > slack && common.height() > slack)
                faults << nameOf('"' + text.text.toString() + '"', ink) + " is crossed by a rule";
        }
    }
}

QStringList faultsOf(const Page& page, const QRectF& printable) {
    QStringList faults;
    QList<Mark> marks;
    for (const PageText& text : page.texts()) {
        marks << Mark{text.inkBox(), nameOf('"' + text.text.toString() + '"', text.inkBox())};
        if (text.elided)
            faults << marks.last().name + " is elided";
        if (text.face.points < leastReadablePoints)
            faults << marks.last().name + " is too small to read";
    }
    for (const PageFigure& figure : page.figures())
        marks << Mark{figure.box, nameOf(figure.code.isNull() ? "image" : "bar code", figure.box)};
    findOverlaps(marks, faults);
    findRulesThroughTexts(page, faults);

    for (const PageShape& shape : page.shapes())
        marks << Mark{shape.box, nameOf(shape.isLine ? "line" : "box", shape.box)};
    for (const Mark& mark : std::as_const(marks))
        if (!isInside(mark.box, printable))
            faults << mark.name + " is outside the printable area";
    return faults;
}

} // namespace

QStringList layoutFaults(const Document& document) {
    QStringList faults;
    for (qsizetype index = 0; index < document.pages.size(); ++index)
        for (const QString& fault : faultsOf(document.pages[index], document.printable))
            faults << "page " + QString::number(index + 1) + ": " + fault;
    return faults;
}

} // namespace varenso
