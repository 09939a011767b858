/*
 * Opens the general position-adjusting window on the form description that cheque printing uses,
 * so both share fields and files.
 */
#include "payables/windows/ajusta_cheques.h"

#include "bank/windows/ajusta_posicoes.h"
#include "payables/rules/formulario_de_cheque.h"

namespace varenso {

Task<> AjustaCheques(Activity& activity) {
    return ajustaPosicoes(activity, {"AjustaCheques", "Ajuste dos Cheques em 1/1000 polegadas"},
                          formularioDeCheque());
}

} // namespace varenso
