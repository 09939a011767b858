#pragma once

#include "print/document.h"
#include "ui/report/page_marks.h"

#include <QWidget>

#include <functional>

namespace varenso {

/// A tick for a page that will be printed, and a cross for one that will not.
QIcon markIcon(bool marked);

/// Pages side by side, each with its mark at the top right. The mouse over a mark shows that page enlarged.
class PageSpread : public QWidget {
public:
    explicit PageSpread(Document document);

    /// `grid` is columns by rows.
    void display(int firstPage, QSize grid, PageMarks marks);

    std::function<void(int page)> onPageClicked, onMarkClicked;

private:
    QSize sizeHint() const override { return {600, 400}; }
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override { enlarge(0); }

    int lastPage() const;
    QRect sheetOf(int page) const;
    QRect markOf(int page) const;
    /// 0 when there is none.
    int pageAt(QPoint point) const;
    void paintSheet(QPainter& painter, int page, const QRect& frame) const;
    QRect enlargedFrame() const;
    void enlarge(int page);

    Document document_;
    PageMarks marks_;
    int firstPage_ = 1;
    QSize grid_{1, 1};
    /// 0 for none.
    int enlarged_ = 0;
};

} // namespace varenso
