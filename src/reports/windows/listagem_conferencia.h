#pragma once

#include "ui/session.h"

namespace varenso {

Task<> ListagemConferencia(Activity& activity);

} // namespace varenso
