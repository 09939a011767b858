#pragma once

#include <QString>

#include <span>

namespace varenso {

/// The area whose rights open the frame and its menus, and their bits.
inline const QString mainArea = "Menu Principal";
enum MenuRight : unsigned {
    Dados = 0x02,
    Relatorios = 0x04,
    ExcluiLancamentos = 0x08,
    LancaAtrasados = 0x10
};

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
