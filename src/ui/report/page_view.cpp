#include "ui/report/page_view.h"

#include "print/page_painter.h"
#include "ui/look/look.h"

#include <QScrollBar>

namespace varenso {
namespace {

/// The desk that shows around the sheet, in pixels.
constexpr int border = 10;
constexpr int notchesPerSheet = 5;
const QColor desk{0xD5DBE2};
const QColor sheetEdge{0x808080};

} // namespace

PageView::PageView(Paper paper) : paper_{paper} {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setMouseTracking(true);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        bar->setSingleStep(3 * border);
}

void PageView::display(const Page& page, int percent) {
    page_ = page;
    percent_ = percent;
    fitScrollBars();
    viewport()->update();
}

int PageView::percentForHeight() const {
    const int room = maximumViewportSize().height() - 2 * border;
    return std::max(static_cast<int>(room / (paper_.height * pixelsPerMillimetre(1))), 1);
}

int PageView::percentForWidth() const {
    const int room = viewport()->width() - 2 * border;
    return std::max(static_cast<int>(room / (paper_.width * pixelsPerMillimetre(1))), 1);
}

bool PageView::canScroll(Direction direction) const {
    const QScrollBar& bar = *verticalScrollBar();
    return bar.value() != (direction == Forward ? bar.maximum() : 0);
}

void PageView::scrollToEnd(Direction direction) {
    verticalScrollBar()->setValue(direction == Forward ? verticalScrollBar()->maximum() : 0);
}

bool PageView::scrollNotch(Direction direction) {
    if (!canScroll(direction))
        return false;
    QScrollBar& bar = *verticalScrollBar();
    bar.setValue(bar.value() + direction * (bar.maximum() / notchesPerSheet + 1));
    return true;
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter{viewport()};
    const QRect paper = sheet();
    painter.fillRect(event->rect(), desk);
    painter.fillRect(paper.translated(3, 3), desk.darker(115));
    painter.fillRect(paper.adjusted(-1, -1, 1, 1), sheetEdge);
    painter.fillRect(paper, Qt::white);
    painter.setClipRect(paper);
    painter.translate(paper.topLeft());
    paintPage(painter, page_, pixelsPerMillimetre(percent_));
}

void PageView::resizeEvent(QResizeEvent*) {
    fitScrollBars();
}

void PageView::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    if (std::abs(turn.x()) > std::abs(turn.y()))
        return QAbstractScrollArea::wheelEvent(event);
    wheelTurn_ += turn.y();
    while (std::abs(wheelTurn_) >= QWheelEvent::DefaultDeltasPerStep) {
        const Direction direction = wheelTurn_ < 0 ? Forward : Back;
        wheelTurn_ += direction * static_cast<int>(QWheelEvent::DefaultDeltasPerStep);
        onWheel(direction);
    }
}

void PageView::mousePressEvent(QMouseEvent* event) {
    if (sheet().contains(event->pos()))
        onClick(event->button());
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
    const bool overSheet = sheet().contains(event->pos());
    if (overSheet != (viewport()->cursor().shape() == Qt::BitmapCursor))
        viewport()->setCursor(overSheet ? QCursor{icon("edit-find").pixmap(22)} : QCursor{});
}

double PageView::pixelsPerMillimetre(int percent) const {
    return logicalDpiX() / millimetresPerInch * percent / 100;
}

QRect PageView::sheet() const {
    const QSize size = (paper_.size() * pixelsPerMillimetre(percent_)).toSize();
    const int left = std::max((viewport()->width() - size.width()) / 2, border);
    return {QPoint{left - horizontalScrollBar()->value(), border - verticalScrollBar()->value()}, size};
}

void PageView::fitScrollBars() {
    const auto fit = [](QScrollBar& bar, int length, int room) {
        // What was in the middle stays there when the zoom changes, unless the view is at the start.
        const double middle = (bar.value() + bar.pageStep() / 2.0) / (bar.maximum() + bar.pageStep());
        const bool atTop = bar.orientation() == Qt::Vertical && bar.value() == 0;
        bar.setPageStep(room);
        bar.setRange(0, std::max(length - room, 0));
        bar.setValue(atTop ? 0 : qRound(middle * length - room / 2.0));
    };
    const QSize whole = sheet().size().grownBy({border, border, border, border});
    fit(*horizontalScrollBar(), whole.width(), viewport()->width());
    fit(*verticalScrollBar(), whole.height(), viewport()->height());
}

} // namespace varenso
