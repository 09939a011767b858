#include "launcher/launcher.h"
#include "services/desktop.h"
#include "ui/look/look.h"

#include <QApplication>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

namespace {

/// A link that the user follows into a new window belongs in the desktop's browser.
void openOutside(const QWebEngineNewWindowRequest& request) {
    const QUrl address = request.requestedUrl();
    if (request.isUserInitiated() && (address.scheme() == "http" || address.scheme() == "https"))
        varenso::ShellOpenFile(address.toString(QUrl::FullyEncoded));
}

QWidget* newBrowser(const QUrl& address) {
    auto* view = new QWebEngineView;
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false); // off line, it stays empty
    QObject::connect(view->page(), &QWebEnginePage::newWindowRequested, view, openOutside);
    view->load(address);
    return view;
}

} // namespace

int main(int argc, char** argv) {
    // The web engine's sandbox refuses to run as root. Everyone else keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --no-sandbox");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application{argc, argv};
    varenso::applyLook();
    return varenso::runLauncher(newBrowser);
}
