#pragma once

#include "ui/report/report_output.h"

namespace varenso {

/// The zooms that are not a percentage.
inline constexpr int fitHeight = -2, fitWidth = -1;

struct PreviewSpec {
    /// Empty keeps the usual one.
    QString title;
    int zoom = fitHeight;
    bool maximized = true;
    bool showsList = true;
    /// Has the buttons that write the marked pages as HTML, PDF and text.
    bool offersFiles = true;
    /// Without one, the PDF button asks for the file.
    QString pdfName;
    /// The title inside the files written; empty keeps the document's.
    QString fileTitle;
    /// The set-up that the printer dialog changes; null is the session's.
    PrinterSetup* printer = nullptr;
};

/// The marked pages, counted from 1, for `Document::selection`.
struct PrintOrder {
    QList<int> pages;
    int copies = 1;
};

/// Shows a document, and says what the user wants printed; nothing when they leave without printing. The
/// preview itself never prints.
Task<std::optional<PrintOrder>> ReportPreview(Activity& activity, Document document, PreviewSpec spec = {});

} // namespace varenso
