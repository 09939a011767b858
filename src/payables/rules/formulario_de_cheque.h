#pragma once

#include "bank/rules/posicoes.h"

namespace varenso {

/// The fields of the pre-printed cheque, and the files that say where they lie.
Formulario formularioDeCheque();

} // namespace varenso
