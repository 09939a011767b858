#pragma once

#include "bank/rules/boleto.h"
#include "bank/rules/codigo_boleto.h"
#include "core/tables/agency.h"
#include "print/band.h"

// What the plain-paper layouts share. Lengths are millimetres.

namespace varenso {

/// What all the slips of a run have in common.
struct Emissao {
    CriteriosBoletos criterios;
    Usuario agencia;
    QImage logo;
    QImage logoDoBanco;
};

/// Everything that a layout prints of one slip.
struct Impresso {
    const Emissao& emissao;
    const Boleto& boleto;
    CodigoBoleto codigo;
    /// Null when there is no PIX code.
    BarCode pix;
};

/// The ruled grid that every bank slip has: four rows of boxes, the instructions beside five amounts that the
/// teller fills in, and the payer.
class Ficha {
public:
    static constexpr double left = 4, column = 138, right = 178;
    static constexpr double rowHeight = 6, instructionsTop = 24, payerTop = 59, bottom = 75;
    /// Where texts start inside the frame, and the gap that they keep from a rule.
    static constexpr double indent = 6, inset = 1.5;

    /// The banks renamed the parties; the counter's slip keeps the older words, and its portfolio box further
    /// right.
    struct Terms {
        const char* agenciaCedente;
        const char* pagador;
        Picture cep;
        double carteira = 34;
    };

    /// Draws all but the first row, the second row's left box, the instructions and the bottom rule.
    Ficha(const Impresso& impresso, const Terms& terms);

    /// A box of the rows counted from 0: a small caption over its value.
    void box(int row, double x, double width, const QString& caption, const QString& value = {},
             const TextStyle& style = {});
    /// The agency, who holds the agreement with the bank, with its tax number: every bank asks for both.
    void beneficiario(int row, const QString& caption, const Usuario& agencia, double width);
    void wideBox(int row, const QString& caption, const QString& value);
    /// The two codes of "Nº Documento".
    void numeroDocumento(int first, int second);
    /// The boxes that only a bank needs.
    void dadosDoBanco(const Impresso& impresso);
    /// The bottom rule, up to `end`.
    void close(double end = right);

    Band band{right};

private:
    void rules();
    void columnBox(int row, const QString& caption, const QString& value, const TextStyle& style = {});
    void columnValue(int row, const QString& value, const TextStyle& style = {});
    void tellersBoxes();
    void payer(const Boleto& boleto, const Terms& terms);

    double carteira_;
};

inline const Picture valorDoItem = "@n-14.`2b";
inline constexpr double qrSide = 21;

/// A dashed line to cut along.
void cutLine(Band& band, double y, double end = Ficha::right);
/// "CHAVE PIX:" and the key as the agency typed it.
void chavePix(Band& band, double x, double y, const Usuario& agencia);

} // namespace varenso
