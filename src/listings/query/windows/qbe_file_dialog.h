#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Asks for the name of a saved query; nothing when it is cancelled. Queries can also be deleted here.
Task<std::optional<QString>> QbeFileDialog(Activity& activity, QString title,
                                           std::function<void(const QString& name)> onDeleted);

} // namespace varenso
