#pragma once

#include "clerk/clerk.h"
#include "support/data_test.h"
#include "support/pdf.h"

#include <QMdiArea>

namespace varenso {

/// A test of windows, which open in an area of the frame's size on a real data folder.
class WindowTest : public DataTest {
protected:
    WindowTest();

    /// Presses the button that starts a report, previews that, and reads its pages as a PDF.
    PdfReader previewed(const QString& button = "Sim");
    /// The session prints to a file. These tell of its last job.
    bool hasPrinted() const;
    PdfReader printed() const;

    QMdiArea area;
    Session session;
    Clerk clerk{session};
    /// The bar of each process's window that has closed: "#00ff00 on #000000", or "standard".
    QStringList bars;
};

} // namespace varenso
