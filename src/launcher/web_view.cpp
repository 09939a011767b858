#include "launcher/web_view.h"

#include "services/desktop.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

namespace varenso {
namespace {

bool isWebPage(const QUrl& address) {
    return address.scheme() == "http" || address.scheme() == "https";
}

void handToDesktop(const QUrl& address) {
    if (isForTheDesktop(address))
        ShellOpenFile(address.toString(QUrl::FullyEncoded));
}

/// A page that a site fills can ask for any address: the page itself goes only to web pages.
class Page : public QWebEnginePage {
public:
    explicit Page(QObject* parent) : QWebEnginePage{parent} {
        // A scheme that the engine does not show itself (smb:, ssh:, mailto: and the like) goes to the
        // desktop only on a click, and only when `acceptNavigationRequest` lets it, which it does for a plain
        // mail alone. With such schemes switched off altogether, that question is never asked.
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
        settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false); // off line, it stays empty
        connect(this, &QWebEnginePage::newWindowRequested, this,
                [](const QWebEngineNewWindowRequest& request) {
                    // A link that the user follows into a new window belongs in the desktop's browser.
                    if (request.isUserInitiated() && isWebPage(request.requestedUrl()))
                        handToDesktop(request.requestedUrl());
                });
    }

private:
    bool acceptNavigationRequest(const QUrl& address, NavigationType type, bool isMainFrame) override {
        if (isWebPage(address))
            return true;
        // A frame inside the page may also hold what the engine makes by itself.
        if (!isMainFrame && (address.scheme() == "about" || address.scheme() == "data"))
            return true;
        if (type == NavigationTypeLinkClicked && address.scheme() == "mailto")
            handToDesktop(address);
        return false;
    }
};

} // namespace

void prepareWebEngine() {
    // The web engine's sandbox refuses to run as root. Everyone else keeps it.
    if (geteuid() == 0 && !qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --no-sandbox");
}

QWidget* newBrowser(const QUrl& address) {
    auto* view = new QWebEngineView;
    view->setPage(new Page{view});
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->load(address);
    return view;
}

} // namespace varenso
