#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> Cobranca_analitica(Activity& activity);
Task<> Cobranca_sintetica(Activity& activity);

} // namespace varenso
