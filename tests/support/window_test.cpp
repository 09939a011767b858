/*
 * Prepares a visible window area, a session on the sandbox's data folder and a printer that writes
 * a file, before the body of a test runs. Reports come back as a `PdfReader`, either from a
 * preview or from that file. A hook on closing windows notes the colours of progress bars, which
 * could no longer be asked once the window is gone.
 */
#include "support/window_test.h"

#include "ui/report/report_output.h"

#include <QProgressBar>

namespace varenso {
namespace {

const QString printerFile = "printer.pdf";

QString coloursOf(const QProgressBar& bar) {
    // Without a palette of its own the bar has the style's colours, which vary by platform, so a
    // fixed word stands for them.
    if (!bar.testAttribute(Qt::WA_SetPalette))
        return "standard";
    return bar.palette().color(QPalette::Highlight).name() + " on " +
           bar.palette().color(QPalette::Base).name();
}

} // namespace

WindowTest::WindowTest() {
    // Otherwise a window activated while another is maximized would be maximized too.
    area.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area.resize(1360, 620);
    area.show();
    area.activateWindow();
    session.area = &area;
    session.data = database;
    session.dataFolder = sandbox.path("data");
    session.remembered<PrinterSetup>().file = sandbox.path(printerFile);
    session.hooks.closing.emplace_back([this](Window& window) {
        // A window of that kind may show how it goes otherwise.
        if (const auto* bar = window.widget().findChild<QProgressBar*>();
            bar && window.spec().kind == WindowKind::Progress)
            bars << coloursOf(*bar);
    });
    clerk.settle();
}

PdfReader WindowTest::previewed(const QString& button) {
    return PdfReader{clerk.press(button).previewReport()};
}

bool WindowTest::hasPrinted() const {
    return QFile::exists(sandbox.path(printerFile));
}

PdfReader WindowTest::printed() const {
    return PdfReader{readFile(sandbox.path(printerFile))};
}

} // namespace varenso
