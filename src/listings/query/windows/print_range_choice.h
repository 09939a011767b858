#pragma once

#include "print/document.h"
#include "ui/kit/session.h"

namespace varenso {

/// Previews a document, and then prints the pages and copies that the user chooses, if any.
Task<> PrintRangeChoice(Activity& activity, Document document);

} // namespace varenso
