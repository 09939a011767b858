/*
 * Builds the slip's number, its check character and the free field from the property, a month and
 * the agreement.
 */
#include "bank/rules/bancos/regra.h"

namespace varenso::bancos {
namespace {

QString numero(const Titulo& t) {
    return t.imovel(5) + t.data("MMyyyy");
}

QChar dv(const Titulo& t) {
    const int sum = weightedSum(t.carteira(2) + numero(t), {2, 3, 4, 5, 6, 7});
    // A remainder of 1 would call for a check digit of 10, so a sum of 45 gives "P".
    return sum % 11 == 1 ? QChar{'P'} : complement11(sum, '0');
}

} // namespace

const Regra banco237{
    .nossoNumero = [](const Titulo& t) { return numero(t) + "-" + dv(t); },
    .campoLivre = [](const Titulo& t) { return t.agencia() + t.carteira(2) + numero(t) + t.conta(7) + "0"; },
    .agenciaCedente = [](const Titulo& t) { return t.agenciaDvEConta(1, 7); },
};

} // namespace varenso::bancos
