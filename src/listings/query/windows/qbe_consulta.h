#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Query by example: the user draws a query over one table, and lists, prints or deletes what it selects.
Task<> QbeConsulta(Activity& activity);

} // namespace varenso
