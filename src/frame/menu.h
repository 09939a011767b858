#pragma once

#include "services/access.h"

#include <QString>

#include <span>

namespace varenso {

/// One line of the menu. The lines that follow it at a greater depth are its submenu.
struct MenuItem {
    int depth;
    /// Null for a separator.
    const char* text = nullptr;
    /// Its name in the command table.
    const char* command = nullptr;
    /// Shown in the status bar.
    const char* hint = nullptr;
    /// Needed for this item and everything below it.
    unsigned right = 0;
    bool hidden = false;
};

std::span<const MenuItem> mainMenu();

/// Whether these rights open some way through the menu to a command. One that is not in the menu needs none.
bool menuAllows(const QString& command, unsigned rights);

} // namespace varenso
