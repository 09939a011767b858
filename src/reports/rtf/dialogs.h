#pragma once

#include "ui/kit/session.h"

// The editor's second windows.

namespace varenso::rtf {

class TextBox;

/// Finds text from the cursor on, going round at the end. With `replacing` it also offers to replace it.
Task<> findText(Activity& activity, TextBox& box, bool replacing);
/// These change the selected paragraphs.
Task<> editTabs(Activity& activity, TextBox& box);
Task<> editIndents(Activity& activity, TextBox& box);

} // namespace varenso::rtf
