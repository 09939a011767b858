#pragma once

#include "bank/rules/bancos/digits.h"
#include "bank/rules/convenio.h"
#include "base/date.h"

namespace varenso::bancos {

/// A slip, and the pieces that the banks cut from it.
struct Titulo {
    const Convenio& convenio;
    int codigoImovel;
    Date vencimento;

    QString imovel(int width) const { return digits(codigoImovel, width); }
    /// The due date in a format of `QDate`: "MMyyyy".
    QString data(const char* format) const;
    QString agencia() const { return asTyped(convenio.agencia, 4); }
    QString conta(int width) const { return digits(convenio.conta, width); }
    /// The portfolio's first characters. A variation may be typed after them: "17-019".
    QString carteira(int width) const { return convenio.carteira.leftJustified(width, ' ', true); }

    /// For the agency box: "1234/056789-1".
    QString agenciaEConta(int contaWidth) const;
    /// The same with the agency's check digit: "1234-5/0056789-1".
    QString agenciaDvEConta(int dvWidth, int contaWidth) const;
};

/// What is particular to one bank's slips. Each function may throw `DoesNotFit`.
struct Regra {
    /// As printed, with its check digits.
    QString (*nossoNumero)(const Titulo&);
    /// Positions 20 to 44 of the bar code.
    QString (*campoLivre)(const Titulo&);
    QString (*agenciaCedente)(const Titulo&);
};

extern const Regra banco001Convenio6, banco001Convenio7, banco033, banco041, banco104, banco237, banco341,
    banco356, banco399, banco409, banco756;

QString contaDv104(const Convenio& convenio);

} // namespace varenso::bancos
