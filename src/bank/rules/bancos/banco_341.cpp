/*
 * Builds the slip's number and the free field, which share one check digit.
 */
#include "bank/rules/bancos/regra.h"

namespace varenso::bancos {
namespace {

QString numero(const Titulo& t) {
    return t.imovel(4) + t.data("MMyy");
}

QString agenciaEConta(const Titulo& t) {
    return t.agencia() + asTyped(t.convenio.conta, 5);
}

/// A few portfolios check the number without the agency and account.
QChar dv(const Titulo& t) {
    static const QStringList semConta{"126", "131", "146", "150", "168"};
    const QString carteira = t.carteira(3);
    // Portfolio 126 checks 11 digits, its own 3 and the number's 8; one that is not listed puts
    // the 9 of agency and account in front.
    return modulo10((semConta.contains(carteira) ? QString{} : agenciaEConta(t)) + carteira + numero(t));
}

QString campoLivre(const Titulo& t) {
    // 3 + 8 + 1 + 9 + 1 + 3 digits make 25.
    return t.carteira(3) + numero(t) + dv(t) + agenciaEConta(t) + asTyped(t.convenio.contaDv, 1) + "000";
}

} // namespace

const Regra banco341{
    .nossoNumero = [](const Titulo& t) { return t.convenio.carteira + "/" + numero(t) + "-" + dv(t); },
    .campoLivre = campoLivre,
    .agenciaCedente = [](const Titulo& t) { return t.agenciaEConta(5); },
};

} // namespace varenso::bancos
