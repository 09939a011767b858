#pragma once

#include "core/tables/audit.h"
#include "ui/kit/session.h"

namespace varenso {

/// "Consulta Registro": the record that a row holds, field by field, and what a change did to it.
Task<> viewAuditedRecord(Activity& activity, AuditRow row);

} // namespace varenso
