#include "ui/memory/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace varenso {
namespace {

QRect movedInside(QRect frame, const QRect& area) {
    frame.setSize(frame.size().boundedTo(area.size()));
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveTo(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
    return frame;
}

qint64 gapBetween(const QRect& a, const QRect& b) {
    const qint64 across = std::max({0, a.left() - b.right(), b.left() - a.right()});
    const qint64 down = std::max({0, a.top() - b.bottom(), b.top() - a.bottom()});
    return across * across + down * down;
}

QList<QRect> workAreasOfMonitors() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

} // namespace

QRect placedOnMonitors(QRect frame, int captionHeight, const QList<QRect>& workAreas) {
    QRegion hidden{frame};
    for (const QRect& area : workAreas)
        hidden -= area;
    if (hidden.isEmpty() || workAreas.isEmpty())
        return frame;

    const auto shownBy = [&](const QRect& area) {
        const QRect shown = area & frame;
        return qint64{shown.width()} * shown.height();
    };
    QRect area = std::ranges::max(workAreas, {}, shownBy);
    if (shownBy(area) == 0) {
        area = std::ranges::min(workAreas, {}, [&](const QRect& other) { return gapBetween(other, frame); });
        frame.moveTopLeft(area.topLeft());
    } else if (frame.top() - captionHeight < area.top()) {
        frame.moveTop(area.top());
    }
    return movedInside(frame, area);
}

void keepVisible(QWidget& window) {
    if (window.isMaximized())
        return;
    // An area that was never laid out has no size to go by.
    if (!window.isWindow() && !window.parentWidget()->isVisible())
        return;
    const QRect frame = window.frameGeometry();
    const QRect wanted = window.isWindow()
                             ? placedOnMonitors(frame, window.style()->pixelMetric(QStyle::PM_TitleBarHeight),
                                                workAreasOfMonitors())
                             : movedInside(frame, window.parentWidget()->rect());
    // In a large font a window may not fit. Its area scrolls then, which is better than cutting its texts.
    if (wanted.size() != frame.size()) {
        const QSize size =
            (window.size() + wanted.size() - frame.size()).expandedTo(window.minimumSizeHint());
        // One of a fixed size is fixed at what it can give up.
        window.minimumSize() == window.maximumSize() ? window.setFixedSize(size) : window.resize(size);
    }
    if (wanted.topLeft() != frame.topLeft())
        window.move(wanted.topLeft());
}

} // namespace varenso
