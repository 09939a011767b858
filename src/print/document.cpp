/*
 * Turns a paper into Qt's page layout, and copies chosen pages into a new document.
 */
#include "print/document.h"

namespace varenso {

QPageLayout Paper::pageLayout() const {
    // Qt takes the upright size and the orientation apart: 297 by 210, turned, becomes 210 by 297
    // in landscape.
    const QPageSize sheet{turned ? size().transposed() : size(), QPageSize::Millimeter};
    QPageLayout layout{sheet, turned ? QPageLayout::Landscape : QPageLayout::Portrait, {}};
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

Document Document::selection(const QList<int>& numbers, int copies) const {
    Document selected{title, paper, printable};
    for (int copy = 0; copy < copies; ++copy)
        for (const int number : numbers)
            if (number >= 1 && number <= pages.size())
                selected.pages << pages[number - 1];
    return selected;
}

} // namespace varenso
