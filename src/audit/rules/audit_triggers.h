#pragma once

#include "store/database.h"

namespace varenso {

/// Takes the text of the stop that says why a change went unrecorded. It is called on the thread that made
/// the change, inside its transaction, so it must pass the text on and return at once.
using AuditGaveUp = std::function<void(const QString& text)>;

/// From now on every insert and change of a property, landlord or tenant, and every delete of a tenant, adds
/// to the audit trail in the same transaction. When the trail cannot be written, the change still stands.
void auditRegisters(Database& database, AuditGaveUp gaveUp);

} // namespace varenso
