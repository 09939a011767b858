#pragma once

#include "ui/kit/window.h"

class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;

namespace varenso {

/// A menu item, and with an icon also a button of the tool bar.
struct BarCommand {
    QString text;
    QString status;
    const char* iconName = nullptr;
    QString tip;
};

/// The menu, tool bar and status bar of a window that has its own. It must live as long as the window is
/// open.
class CommandBars {
public:
    /// Puts the tool bar at this place of the window.
    explicit CommandBars(Window& window);

    /// The commands that follow go into this menu.
    QMenu& menu(const QString& title);
    /// Only a menu item.
    QAction& item(const BarCommand& command, Action action, Predicate enabled = {});
    /// Only a button.
    QAction& button(const char* iconName, const QString& tip, Action action, Predicate enabled = {});
    /// Both.
    QAction& command(const BarCommand& command, Action action, Predicate enabled = {});
    QToolBar& tools() const { return *tools_; }

    /// Puts the status bar at this place of the window. Its first zone describes the item under the mouse.
    void addStatusBar(std::function<QString()> second, std::function<QString()> third);

private:
    QAction& newAction(Action action, Predicate enabled);

    Window& window_;
    QMenuBar* menus_;
    QMenu* menu_ = nullptr;
    QToolBar* tools_;
};

} // namespace varenso
