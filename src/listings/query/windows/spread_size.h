#pragma once

#include "ui/kit/session.h"

#include <QSize>

class QWidget;

namespace varenso {

/// Asks for the columns and rows of pages to show. A cancel gives back those that it was given.
Task<QSize> askSpreadSize(Activity& activity, QSize size);

/// Drops a field of cells below a button, to be pointed at. `onChosen` is not called once `context` is gone.
void pointAtSpreadSize(QWidget& button, QObject& context, std::function<void(QSize)> onChosen);

} // namespace varenso
