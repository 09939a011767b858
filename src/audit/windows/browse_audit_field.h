#pragma once

#include "audit/rules/history.h"
#include "ui/kit/session.h"

namespace varenso {

/// The values that a field of a record has had. Gives the one that the user takes with "Recuperar", which is
/// only offered to a caller that `canTake` it, and only on the rows of the key's own record. It writes no
/// table.
Task<std::optional<Value>> BrowseAUDITField(Activity& activity, AuditKey key, const Field& field,
                                            bool canTake);

} // namespace varenso
