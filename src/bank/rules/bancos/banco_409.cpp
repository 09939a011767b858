/*
 * Numbers a slip by property and full due date, with a modulo 11 digit.
 */
#include "bank/rules/bancos/regra.h"

namespace varenso::bancos {
namespace {

QString numero(const Titulo& t) {
    return t.imovel(6) + t.data("ddMMyyyy");
}

QChar dv(const Titulo& t) {
    // Remainders 0 and 1 would give 11 and 10, so both become 1.
    return modulo11(numero(t), '1');
}

} // namespace

const Regra banco409{
    .nossoNumero = [](const Titulo& t) { return numero(t) + "-" + dv(t); },
    .campoLivre =
        [](const Titulo& t) { return "5" + asTyped(t.convenio.numero, 7) + "00" + numero(t) + dv(t); },
    .agenciaCedente = [](const Titulo& t) { return t.agenciaEConta(6); },
};

} // namespace varenso::bancos
