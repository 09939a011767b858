#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Mails each tenant who owes rent the agency's PIX key, the amount and a QR code.
Task<> Envia_transf_bancaria(Activity& activity);

} // namespace varenso
