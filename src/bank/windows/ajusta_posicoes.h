#pragma once

#include "bank/rules/posicoes.h"
#include "ui/kit/window.h"

namespace varenso {

/// The calibration window of a pre-printed form. However it is closed, `no` and the close box too, it writes
/// the positions that it shows; only `yes` stays open when they cannot be written.
Task<> ajustaPosicoes(Activity& activity, WindowSpec spec, Formulario formulario, ButtonFace yes = faces::yes,
                      ButtonFace no = faces::no);

} // namespace varenso
