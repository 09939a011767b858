#pragma once

#include "audit/rules/history.h"
#include "ui/kit/session.h"

namespace varenso {

/// The whole audit trail.
Task<> BrowseAUDIT(Activity& activity);
/// The rows that a purge has moved out of it.
Task<> BrowseAUDITBck(Activity& activity);
/// The rows of one record.
Task<> BrowseAuditRecord(Activity& activity, AuditKey key);

} // namespace varenso
