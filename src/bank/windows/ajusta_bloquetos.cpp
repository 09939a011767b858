/*
 * Opens the shared calibration window on the slip form's own positions, with OK and cancel as its
 * two buttons.
 */
#include "bank/windows/ajusta_bloquetos.h"

#include "bank/pages/bloquetes.h"
#include "bank/windows/ajusta_posicoes.h"

namespace varenso {

Task<> AjustaBloquetos(Activity& activity) {
    return ajustaPosicoes(activity, {"AjustaBloquetos", "Ajuste dos Boletos em 1/1000 polegadas"},
                          formularioDoBoleto(), faces::ok, faces::cancel);
}

} // namespace varenso
