/*
 * Runs the launcher's whole life: it reads the hook switches, shows the menu window until the
 * event loop ends, and then writes the switches back. A failed write is the one error handled
 * here, and it decides the exit code.
 */
#include "launcher/launcher.h"

#include "base/error.h"
#include "services/hook_switches.h"

#include <QApplication>
#include <QMessageBox>

namespace varenso {
namespace {

/// The only message that the launcher can have.
void showHalt(const HookSwitches& switches, const QString& text) {
    // The box appears only when the halt hook is installed; otherwise the text just goes to the
    // log.
    if (switches.halt != HookSwitches::installed) {
        qWarning().noquote() << text;
        return;
    }
    QMessageBox box{QMessageBox::Critical, "Suspender", text, QMessageBox::Ok};
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

int runLauncher(const BrowserMaker& makeBrowser) {
    const HookSwitches switches = HookSwitches::read();
    QApplication::setWindowIcon(launcherIcon());

    QUICKWINDOW window{makeBrowser};
    window.show();
    QApplication::exec();

    try {
        switches.write();
    } catch (const Error& error) {
        showHalt(switches, error.text());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace varenso
