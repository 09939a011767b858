#pragma once

#include "ui/kit/panel.h"

namespace varenso {

/// The entry of a data folder, with its "..." button, and under it the check that makes the path relative to
/// the program folder.
Entry& folderEntry(Panel& panel, const QString& prompt, QString& path, const QString& checkText,
                   bool& relative);

} // namespace varenso
