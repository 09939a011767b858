#pragma once

#include "bank/rules/posicoes.h"
#include "ui/kit/window.h"

namespace varenso {

/// When the calibration window writes the positions it shows.
enum class Gravacao {
    /// Only on `yes`.
    AoConfirmar,
    /// However it is closed, `no` and the close box too. Only `yes` stays open when that fails.
    AoFechar,
};

/// The calibration window of a pre-printed form. `yes` stays open when the positions cannot be written.
Task<> ajustaPosicoes(Activity& activity, WindowSpec spec, Formulario formulario,
                      Gravacao gravacao = Gravacao::AoConfirmar, ButtonFace yes = faces::yes,
                      ButtonFace no = faces::no);

} // namespace varenso
