#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Gives every window its tips, its quick help and F1, which opens the guide at what is being done.
void attachHelp(Session& session);

// The guide: at its beginning, ready to search, and at the topic on help itself.
Task<> HelpIndex(Activity& activity);
Task<> HelpSearch(Activity& activity);
Task<> HelpOnHelp(Activity& activity);

} // namespace varenso
