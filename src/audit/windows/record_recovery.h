#pragma once

#include "core/tables/audit.h"
#include "ui/kit/session.h"

namespace varenso {

/// "Recupera Registro": asks how, and writes the record that a row holds back into its register. Both need
/// the right to write the registers, held by whoever is logged in when they write.
Task<> offerRecordRecovery(Activity& activity, AuditRow row);

/// "Recupera Campo": writes the old value of a row about one field back, and says how that went.
Task<> recoverField(Activity& activity, AuditRow row);

} // namespace varenso
