#pragma once

#include "base/decimal.h"

#include <map>
#include <vector>

// Where the fields of a pre-printed form, a slip or a cheque, are printed on this user's printer.

namespace varenso {

/// Thousandths of an inch from the form's top left corner.
struct Posicao {
    int x = 0;
    int y = 0;
};

struct Posicoes {
    /// By the field's key.
    std::map<QString, Posicao> campos;
    /// In inches, for a form whose height is calibrated too.
    Decimal altura;
};

struct CampoDoFormulario {
    /// "Valor" is stored as "ValorX" and "ValorY".
    QString chave;
    /// Its prompt in the calibration window.
    QString rotulo;
};

/// The files are the user's. One that the user lacks is taken from those shipped with the program.
struct Formulario {
    /// The positions in force.
    QString arquivo;
    /// What stands in for them until the form has been calibrated.
    QString arquivoInicial;
    /// The factory positions.
    QString arquivoOriginal;
    std::vector<CampoDoFormulario> campos;
    /// Left empty when the height is fixed.
    CampoDoFormulario altura;
};

/// Every field of the form is there; what a file does not say is 0.
Posicoes posicoesEmVigor(const Formulario& formulario);
Posicoes posicoesOriginais(const Formulario& formulario);

void gravaPosicoes(const Formulario& formulario, const Posicoes& posicoes);

} // namespace varenso
