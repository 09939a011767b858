#include "support/window_test.h"

#include "ui/report/report_output.h"

namespace varenso {
namespace {

const QString printerFile = "printer.pdf";

} // namespace

WindowTest::WindowTest() {
    area.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area.resize(1360, 620);
    area.show();
    area.activateWindow();
    session.area = &area;
    session.data = database;
    session.dataFolder = sandbox.path("data");
    session.remembered<PrinterSetup>().file = sandbox.path(printerFile);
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
