#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> ListagemConferencia(Activity& activity);

} // namespace varenso
