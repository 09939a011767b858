#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Asks for a date, and moves the audit rows up to it to the history.
Task<> RangCleanAudit(Activity& activity);

/// Rebuild the search keys of the audit trail, and of its history.
Task<> ReprocessExposedKey(Activity& activity);
Task<> ReprocessExposedKeyBck(Activity& activity);

} // namespace varenso
