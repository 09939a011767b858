#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Mails each tenant the slip of one due date, as a PDF.
Task<> Envia_boletos_email(Activity& activity);

} // namespace varenso
