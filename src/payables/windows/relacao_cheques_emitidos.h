#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Lists the cheques that were issued in a period.
Task<> RelacaoChequesEmitidos(Activity& activity);

} // namespace varenso
