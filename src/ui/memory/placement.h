#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace varenso {

/// Brings a top-level window onto a monitor, and a sub-window inside its area, shrinking it if need be. A
/// maximized window is left alone.
void keepVisible(QWidget& window);

/// Where a window's frame belongs among the monitors' work areas. One that they show whole stays put, even
/// across two of them.
QRect placedOnMonitors(QRect frame, int captionHeight, const QList<QRect>& workAreas);

} // namespace varenso
