/*
 * Builds the slip's number and the bar code's free field for agreement numbers of 6 and of 7
 * digits.
 */
#include "bank/rules/bancos/regra.h"

namespace varenso::bancos {
namespace {

// Eleven digits; agency, account and portfolio add 4, 8 and 2 to fill the free field's 25.
QString numero6(const Titulo& t) {
    return digits(t.convenio.numero, 6) + t.imovel(5);
}

QString numero7(const Titulo& t) {
    // Seventeen digits, so the free field needs six zeros in front.
    return digits(t.convenio.numero, 7) + t.imovel(6) + t.data("MMyy");
}

QString agenciaCedente(const Titulo& t) {
    return t.agenciaDvEConta(1, 8);
}

} // namespace

const Regra banco001Convenio6{
    .nossoNumero = [](const Titulo& t) { return numero6(t) + "-" + remainder11(numero6(t), 'X'); },
    .campoLivre = [](const Titulo& t) { return numero6(t) + t.agencia() + t.conta(8) + t.carteira(2); },
    .agenciaCedente = agenciaCedente,
};

const Regra banco001Convenio7{
    .nossoNumero = numero7,
    .campoLivre = [](const Titulo& t) { return "000000" + numero7(t) + t.carteira(2); },
    .agenciaCedente = agenciaCedente,
};

} // namespace varenso::bancos
