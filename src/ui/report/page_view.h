#pragma once

#include "print/document.h"

#include <QAbstractScrollArea>

#include <functional>

namespace varenso {

/// One sheet of a document on screen. It is drawn afresh at every zoom, so its text is always sharp.
class PageView : public QAbstractScrollArea {
public:
    enum Direction { Back = -1, Forward = 1 };

    explicit PageView(Paper paper);

    void display(const Page& page, int percent);
    /// The zooms at which the sheet is as high, and as wide, as the view.
    int percentForHeight() const;
    int percentForWidth() const;

    /// Whether there is more of this sheet to see that way.
    bool canScroll(Direction direction) const;
    void scrollToEnd(Direction direction);
    /// Scrolls as one notch of the wheel does. False when the view is at that end already.
    bool scrollNotch(Direction direction);

    std::function<void(Direction)> onWheel;
    std::function<void(Qt::MouseButton)> onClick;

private:
    QSize sizeHint() const override { return {600, 400}; }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    double pixelsPerMillimetre(int percent) const;
    /// Where the sheet lies in the viewport.
    QRect sheet() const;
    void fitScrollBars();

    Paper paper_;
    Page page_;
    int percent_ = 100;
    /// A touch pad turns the wheel by parts of a notch.
    int wheelTurn_ = 0;
};

} // namespace varenso
