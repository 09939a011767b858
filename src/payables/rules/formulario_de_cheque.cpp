/*
 * Describes the cheque form: its position files, and its fields with their labels.
 * EmissaoCheques_1 looks positions up by the first string of each pair, so a name changed here
 * must change there.
 */
#include "payables/rules/formulario_de_cheque.h"

namespace varenso {

Formulario formularioDeCheque() {
    return {.arquivo = "POSCHEQUES.INI",
            .arquivoOriginal = "CHEQUES.INI",
            .campos = {{"Valor", "Valor:"},
                       {"Extenso_1", "1ª Parte do Extenso:"},
                       {"Extenso_2", "2º Parte do Extenso:"},
                       {"Favorecido", "Favorecido:"},
                       {"Local", "Local:"},
                       {"Dia", "Dia:"},
                       {"Mes", "Mês:"},
                       {"Ano", "Ano:"}}};
}

} // namespace varenso
