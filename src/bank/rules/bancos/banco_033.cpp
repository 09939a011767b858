/*
 * Builds the slip's number, its check digit and the free field from the property, a month and the
 * agreement.
 */
#include "bank/rules/bancos/regra.h"

namespace varenso::bancos {
namespace {

QString numero(const Titulo& t) {
    return t.imovel(6) + t.data("MMyyyy");
}

QChar dv(const Titulo& t) {
    return modulo11(numero(t), '0');
}

QString beneficiario(const Titulo& t) {
    // Seven digits either way: six of the account and its check digit replace a missing agreement
    // number.
    return t.convenio.numero.isEmpty() ? t.conta(6) + digits(t.convenio.contaDv, 1)
                                       : digits(t.convenio.numero, 7);
}

QString campoLivre(const Titulo& t) {
    // 1 + 7 + 12 + 1 + 1 + 3 digits make 25.
    return "9" + beneficiario(t) + numero(t) + dv(t) + "0" + t.carteira(3);
}

} // namespace

const Regra banco033{
    .nossoNumero = [](const Titulo& t) { return numero(t) + "-" + dv(t); },
    .campoLivre = campoLivre,
    .agenciaCedente = [](const Titulo& t) { return t.agenciaEConta(6); },
};

} // namespace varenso::bancos
