#include "bank/rules/bancos/regra.h"

namespace varenso::bancos {
namespace {

QString documento(const Titulo& t) {
    return t.imovel(7) + t.data("ddMMyy");
}

QString contaDv(const Titulo& t) {
    return t.convenio.contaDv.leftJustified(1, ' ', true);
}

/// The second check digit ties the number to the beneficiary and the due date, which is what type 4 says.
QString nossoNumero(const Titulo& t) {
    const QString numero = documento(t) + remainder11(documento(t), '0') + "4";
    const QString beneficiario = t.conta(6) + digits(contaDv(t), 1);
    const auto soma = numero.toLongLong() + beneficiario.toLongLong() + t.data("ddMMyy").toLongLong();
    return numero + remainder11(digits(soma, 15), '0');
}

QString campoLivre(const Titulo& t) {
    const QString dataJuliana = digits(t.vencimento.toQDate().dayOfYear(), 3) + t.data("yy").right(1);
    return asTyped(t.convenio.conta, 6) + contaDv(t) + documento(t) + dataJuliana + "2";
}

QString agenciaCedente(const Titulo& t) {
    return shown(t.convenio.agencia, 4) + "/" + t.conta(6) + t.convenio.contaDv;
}

} // namespace

const Regra banco399{nossoNumero, campoLivre, agenciaCedente};

} // namespace varenso::bancos
