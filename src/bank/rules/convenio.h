#pragma once

#include "base/error.h"

#include <QString>

namespace varenso {

struct Usuario;

/// The agency's collection agreement with its bank. The texts are as typed in the agency's record.
struct Convenio {
    QString nomeBanco;
    /// The bank's code; its check digit is the code's own (`digitoDoBanco`), whatever the record holds.
    QString banco;
    QString agencia, agenciaDv;
    /// The beneficiary's code, or account, at the bank.
    QString conta, contaDv;
    QString carteira;
    /// The agreement's own number.
    QString numero;
    /// Whether bar codes carry the due date.
    bool fatorVencimento = true;
};

Convenio convenioDe(const Usuario& agencia);

/// Sicoob's portfolio is typed as the bank lists it, "1/01": the portfolio, then the agreement's modality,
/// which the slip and the remittance both carry. A bare "1" is simple registered collection, "01".
QString modalidadeSicoob(const Convenio& convenio);

/// Sicoob's files carry the checking account of the agreement, which the bank says is not the client code of
/// the slips ("Conta/Cedente"). It is typed in "Código do Convênio" with its check digit after a dash:
/// "12345-6". Throws a refusal that says so when it is missing.
struct ContaCorrente {
    QString numero, dv;
};
ContaCorrente contaCorrenteSicoob(const Convenio& convenio);

/// Throws the "Interrupção" refusal unless bank, agency and account are filled in.
void exigeConvenio(const Convenio& convenio);
/// Printed slips need the account's check digit and the portfolio as well. The refusal shows this picture.
void exigeConvenioDeBoletos(const Convenio& convenio, Icon icon = Icon::Question);

} // namespace varenso
