#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Shows, or edits, the help that the users themselves wrote for the control that holds a widget. The texts
/// are in the program folder's database, so they serve every data folder.
Task<> ShowPopupHelp(Window& window, QWidget& widget, bool edit);

} // namespace varenso
