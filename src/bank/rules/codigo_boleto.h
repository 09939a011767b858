#pragma once

#include "bank/rules/convenio.h"
#include "base/date.h"
#include "base/decimal.h"

#include <optional>

namespace varenso {

/// What makes a slip payable, as it is printed.
struct CodigoBoleto {
    /// The bank box: "237-2", with the code's own check digit.
    QString banco;
    /// The box "Agência/Código Beneficiário".
    QString agenciaCedente;
    QString nossoNumero;
    /// The box "Carteira".
    QString carteira;
    /// 44 digits.
    QString codigoBarras;
    /// 59 characters, the first a blank.
    QString linhaDigitavel;
};

/// A bank code's check digit, which is the code's own: modulus 11 with weights 4, 3, 2, and "0" where that
/// leaves no single digit (104-0). Blank for a code that is not three digits.
QString digitoDoBanco(const QString& banco);

/// False for a bank whose slips we cannot number, and for bank 001 without an agreement of 6 or 7 characters.
bool temRegraDeBoleto(const Convenio& convenio);

/// The codes of one slip. Throws the bank's "incompleto" refusal rather than give a code that a bank would
/// reject or credit to someone else.
CodigoBoleto codigoBoleto(const Convenio& convenio, int imovel, Date vencimento, Decimal valor);

/// Throws the same refusal when the agreement itself gives no slip a bar code, whatever its property, due
/// date and amount.
void exigeCodigoDeBarras(const Convenio& convenio);

/// The slip's number as a charge keeps it; nothing when the bank has no rule or a number does not fit.
std::optional<QString> nossoNumero(const Convenio& convenio, int imovel, Date vencimento);

/// The account's check digit, where the bank has it calculated rather than typed (104).
std::optional<QString> contaDvCalculado(const Convenio& convenio);

} // namespace varenso
