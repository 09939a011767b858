/*
 * Lets the user hide the frame and bring it back from an icon in the notification area.
 * `hidesFrame_` records that it was hidden from here. A timer asks every five seconds whether the
 * area still exists, and a frame hidden this way is shown again once it has gone.
 */
#include "frame/tray_icon.h"

#include <QApplication>
#include <QTimer>

using namespace std::chrono_literals;

namespace varenso {

TrayIcon::TrayIcon(QWidget& frame) : QSystemTrayIcon{frame.windowIcon(), &frame}, frame_{frame} {
    setToolTip("Varenso-Kvt");
    menu_.addAction("Mostra", this, [this] { showFrame(); });
    menu_.addAction("Esconde", this, [this] {
        // Without a notification area the frame stays, as there would be no icon to bring it back.
        hidesFrame_ = isSystemTrayAvailable();
        if (hidesFrame_)
            frame_.hide();
    });
    menu_.addAction("Fecha", this, [this] {
        showFrame();
        // The tray is no way around a locked screen.
        if (!QApplication::activeModalWidget())
            frame_.close();
    });
    setContextMenu(&menu_);
    connect(this, &QSystemTrayIcon::activated, this, [this](ActivationReason reason) {
        if (reason == Trigger)
            menu_.popup(QCursor::pos());
    });

    auto* retry = new QTimer{this};
    retry->callOnTimeout(this, [this] { followDesktop(); });
    retry->start(5s);
    followDesktop();
}

void TrayIcon::showFrame() {
    hidesFrame_ = false;
    // Clears only the minimized bit, so a maximized frame comes back maximized.
    frame_.setWindowState(frame_.windowState() & ~Qt::WindowMinimized);
    frame_.show();
    frame_.raise();
    frame_.activateWindow();
}

/// The notification area may come after the program has started, and may go.
void TrayIcon::followDesktop() {
    setVisible(isSystemTrayAvailable());
    if (hidesFrame_ && !isVisible())
        showFrame();
}

} // namespace varenso
