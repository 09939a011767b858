#pragma once

#include "bank/rules/posicoes.h"
#include "ui/kit/window.h"

namespace varenso {

/// The calibration window of a pre-printed form. Only `yes` writes, and it stays open when that fails.
Task<> ajustaPosicoes(Activity& activity, WindowSpec spec, Formulario formulario, ButtonFace yes = faces::yes,
                      ButtonFace no = faces::no);

} // namespace varenso
