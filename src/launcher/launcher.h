#pragma once

#include "launcher/quick_window.h"

namespace varenso {

/// The launcher from start to end: it returns the exit code when its window has been closed.
int runLauncher(const BrowserMaker& makeBrowser);

} // namespace varenso
