#pragma once

#include "audit/rules/history.h"
#include "ui/kit/session.h"

namespace varenso {

/// The area whose rights open the audit trail's windows and runs, whatever road leads to them. It is open to
/// everyone until a supervisor restricts it.
inline const QString auditArea = "BrowseAUDIT";
/// Whether the operator may open the audit trail now. When not, he is told so.
Task<bool> admittedToTheAudit(Activity& activity);

/// The whole audit trail.
Task<> BrowseAUDIT(Activity& activity);
/// The rows that a purge has moved out of it.
Task<> BrowseAUDITBck(Activity& activity);
/// The rows of one record.
Task<> BrowseAuditRecord(Activity& activity, AuditKey key);

} // namespace varenso
