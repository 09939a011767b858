#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// The soft letter and the firm one to a tenant in arrears. Each asks for the days overdue and opens its
/// model.
Task<> AvisoDeDebito(Activity& activity);
Task<> CartaDeCobranca(Activity& activity);

} // namespace varenso
