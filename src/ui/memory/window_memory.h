#pragma once

#include <QString>

class QWidget;

namespace varenso {

/// Remembers where a sub-window or top-level window stands. A failed write is silent.
void SaveWindowPosition(const QWidget& window, const QString& procedure);

/// Puts a window that is not shown yet where it last stood. False when no position is remembered, and the
/// caller is to choose one; the window may have been maximized even so.
bool RestoreWindowPosition(QWidget& window, const QString& procedure);

} // namespace varenso
