#include "bank/rules/bancos/regra.h"

namespace varenso::bancos {
namespace {

QString sequencia(const Titulo& t) {
    return t.imovel(7) + t.data("ddMMyyyy");
}

/// A registered charge whose slip the beneficiary prints: "1" registered, "4" printed by the beneficiary.
constexpr QChar registrada{u'1'}, emitidaPeloBeneficiario{u'4'};

QString nossoNumero(const Titulo& t) {
    const QString numero = QString{registrada} + emitidaPeloBeneficiario + sequencia(t);
    return numero + "-" + modulo11(numero, '0');
}

/// The number's two leading digits go in between the digits of its sequence.
QString campoLivre(const Titulo& t) {
    const QString n = sequencia(t);
    const QString campo = t.conta(6) + contaDv104(t.convenio) + n.left(3) + registrada + n.mid(3, 3) +
                          emitidaPeloBeneficiario + n.mid(6);
    return campo + modulo11(campo, '0');
}

QString agenciaCedente(const Titulo& t) {
    return shown(t.convenio.agencia, 4) + "/" + t.conta(6) + "-" + contaDv104(t.convenio);
}

} // namespace

QString contaDv104(const Convenio& convenio) {
    return modulo11(digits(convenio.conta, 6), '0');
}

const Regra banco104{nossoNumero, campoLivre, agenciaCedente};

} // namespace varenso::bancos
