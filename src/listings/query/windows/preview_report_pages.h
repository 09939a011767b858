#pragma once

#include "print/document.h"
#include "ui/kit/session.h"

namespace varenso {

/// The pages left marked, counted from 1.
struct MarkedPages {
    QList<int> pages;
    /// The place among them of the page that was current, from 1; 0 when it was left out.
    int current = 0;
};

/// Shows pages side by side or one enlarged. No pages come back when the user leaves without printing.
Task<MarkedPages> PreviewReportPages(Activity& activity, Document document);

} // namespace varenso
