/*
 * Paints a range of a document's pages as a grid of sheets and reports clicks on them or on their
 * marks. The owner sets what is shown through display() and handles the clicks; this widget
 * changes neither pages nor marks by itself. Painting and mouse handling work out the places from
 * the same functions, so what is drawn and what can be clicked agree. Only the enlarged page is
 * decided here, from the position of the mouse.
 */
#include "listings/query/windows/page_spread.h"

#include "print/page_painter.h"
#include "ui/look/look.h"

namespace varenso {
namespace {

constexpr int gap = 8;
constexpr int markSize = 24;
const QColor desk{0xD5DBE2};

} // namespace

QIcon markIcon(bool marked) {
    return icon(marked ? "emblem-checked" : "emblem-error");
}

// marks_ is sized from document_, so document_ must stay declared before it.
PageSpread::PageSpread(Document document)
    : document_{std::move(document)}, marks_{static_cast<int>(document_.pages.size())} {
    setObjectName("spread");
    // Without tracking, moves would arrive only while a button is held, and no page would be
    // enlarged by pointing.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PageSpread::display(int firstPage, QSize grid, PageMarks marks) {
    // The enlarged page may no longer be on show. New marks alone keep it, so toggling a mark
    // under the mouse does not close the enlargement.
    if (firstPage != firstPage_ || grid != grid_)
        enlarged_ = 0;
    firstPage_ = firstPage;
    grid_ = grid;
    marks_ = std::move(marks);
    update();
}

int PageSpread::lastPage() const {
    return std::min(firstPage_ + grid_.width() * grid_.height() - 1,
                    static_cast<int>(document_.pages.size()));
}

// Finds the largest sheet that fits its share of the window and centres the whole grid. At 600 by
// 400 with two columns, one row and paper of 3 to 4, the room is 288 by 384 and the step 296 by
// 392. The sheets start at x 8 and 304, and 8 are left at the right.
QRect PageSpread::sheetOf(int page) const {
    const QSize room{(width() - gap) / grid_.width() - gap, (height() - gap) / grid_.height() - gap};
    const QSize sheet = document_.paper.size().scaled(room, Qt::KeepAspectRatio).toSize();
    const QSize step = sheet + QSize{gap, gap};
    const QPoint origin{(width() + gap - grid_.width() * step.width()) / 2,
                        (height() + gap - grid_.height() * step.height()) / 2};
    const auto [row, column] = std::div(page - firstPage_, grid_.width());
    return {origin + QPoint{column * step.width(), row * step.height()}, sheet};
}

QRect PageSpread::markOf(int page) const {
    const QRect sheet = sheetOf(page);
    // Ends one pixel inside the right edge of the sheet.
    return {sheet.right() - markSize, sheet.top() + 1, markSize, markSize};
}

int PageSpread::pageAt(QPoint point) const {
    for (int page = firstPage_; page <= lastPage(); ++page)
        if (sheetOf(page).contains(point))
            return page;
    return 0;
}

/// In the half of the window that the mouse is not in.
QRect PageSpread::enlargedFrame() const {
    // In a window 440 high the frame is 200 high. A mark centred at y 20 puts it at 232, near the
    // foot, and one at 300 puts it at 8.
    const QSize size{qRound(width() * 0.85), qRound(height() / 2.2)};
    const bool below = markOf(enlarged_).center().y() <= size.height();
    return {QPoint{(width() - size.width()) / 2, below ? height() - size.height() - gap : gap}, size};
}

/// As wide as the frame, and cut at its foot.
void PageSpread::paintSheet(QPainter& painter, int page, const QRect& frame) const {
    painter.fillRect(frame.adjusted(-1, -1, 1, 1), Qt::black);
    painter.fillRect(frame, Qt::white);
    painter.save();
    painter.setClipRect(frame);
    painter.translate(frame.topLeft());
    paintPage(painter, document_.pages.at(page - 1), frame.width() / document_.paper.width);
    painter.restore();
}

void PageSpread::paintEvent(QPaintEvent*) {
    QPainter painter{this};
    painter.fillRect(rect(), desk);
    // In a window too small for sheets the sizes become empty, and painting stops before any page
    // is scaled to nothing.
    for (int page = firstPage_; page <= lastPage() && !sheetOf(page).isEmpty(); ++page) {
        paintSheet(painter, page, sheetOf(page));
        markIcon(marks_.isMarked(page)).paint(&painter, markOf(page));
    }
    if (enlarged_)
        paintSheet(painter, enlarged_, enlargedFrame());
}

void PageSpread::mousePressEvent(QMouseEvent* event) {
    // The mark lies within the sheet, so it is tested before the click counts as one on the page.
    // The handler must have been set.
    if (const int page = pageAt(event->pos()); page && event->button() == Qt::LeftButton)
        (markOf(page).contains(event->pos()) ? onMarkClicked : onPageClicked)(page);
}

void PageSpread::mouseMoveEvent(QMouseEvent* event) {
    const int page = pageAt(event->pos());
    enlarge(page && markOf(page).contains(event->pos()) ? page : 0);
}

void PageSpread::enlarge(int page) {
    if (std::exchange(enlarged_, page) != page)
        update();
}

} // namespace varenso
