#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

namespace varenso {

/// The frame's icon in the notification area, with a menu that shows, hides and closes it. It goes with the
/// frame, and never leaves it hidden on a desktop that has no such area.
class TrayIcon : public QSystemTrayIcon {
public:
    explicit TrayIcon(QWidget& frame);

private:
    void showFrame();
    void followDesktop();

    QWidget& frame_;
    QMenu menu_;
    bool hidesFrame_ = false;
};

} // namespace varenso
