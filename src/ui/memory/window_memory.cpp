#include "ui/memory/window_memory.h"

#include "base/error.h"
#include "base/ini_file.h"
#include "ui/look/screen_font.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace varenso {
namespace {

IniFile positions() {
    return IniFile{R"(.\varenso.INI)"};
}

bool isResizable(const QWidget& window) {
    return window.minimumSize() != window.maximumSize();
}

/// Sizes are remembered as they would be in the design's font, so that they follow a change of font.
qreal fontScale(const QWidget& window) {
    const auto* child = qobject_cast<const QMdiSubWindow*>(&window);
    const QWidget& contents = child && child->widget() ? *child->widget() : window;
    return contents.font().pointSizeF() / designFont().pointSizeF();
}

} // namespace

void SaveWindowPosition(const QWidget& window, const QString& procedure) {
    IniChanges changes;
    changes.set(procedure, "Maximize", window.isMaximized() ? "Yes" : "No");
    changes.set(procedure, "Minimize", window.isMinimized() ? "Yes" : "No");
    const auto keepIf = [&](bool known, const char* key, int number) {
        known ? changes.set(procedure, key, number) : changes.remove(procedure, key);
    };
    const bool isNormal = !window.isMaximized() && !window.isMinimized();
    keepIf(isNormal, "XPos", window.x());
    keepIf(isNormal, "YPos", window.y());
    const QSize size = window.size() / fontScale(window);
    keepIf(isNormal && isResizable(window), "Width", size.width());
    keepIf(isNormal && isResizable(window), "Height", size.height());
    try {
        positions().apply(changes);
    } catch (const Error&) { // NOLINT(bugprone-empty-catch): a read-only folder must not keep windows open
    }
}

bool RestoreWindowPosition(QWidget& window, const QString& procedure) {
    const IniFile ini = positions();
    const QString maximize = ini.text(procedure, "Maximize");
    if (maximize != "Yes" && maximize != "No")
        return false;

    if (window.windowState() != Qt::WindowNoState)
        window.setWindowState(Qt::WindowNoState);
    const bool placed = ini.has(procedure, "XPos") || ini.has(procedure, "YPos");
    if (placed)
        window.move(ini.number(procedure, "XPos", window.x()), ini.number(procedure, "YPos", window.y()));
    if (isResizable(window) && (ini.has(procedure, "Width") || ini.has(procedure, "Height"))) {
        const QSize designed = window.size() / fontScale(window);
        const QSize size{ini.number(procedure, "Width", designed.width()),
                         ini.number(procedure, "Height", designed.height())};
        window.resize((size * fontScale(window)).expandedTo(window.minimumSizeHint()));
    }
    if (maximize == "Yes")
        window.setWindowState(Qt::WindowMaximized);
    return placed;
}

} // namespace varenso
