/*
 * Builds slip numbers from property and due month, with one modulo 10 digit over number, branch
 * and account.
 */
#include "bank/rules/bancos/regra.h"

namespace varenso::bancos {
namespace {

QString numero(const Titulo& t) {
    // Property 123 due in March 2025 gives 0000123032025.
    return t.imovel(7) + t.data("MMyyyy");
}

QChar dvCobranca(const Titulo& t) {
    return modulo10(numero(t) + t.agencia() + t.conta(7));
}

QString agenciaCedente(const Titulo& t) {
    return shown(t.convenio.agencia, 4) + "/" + t.convenio.conta + "/" + dvCobranca(t);
}

} // namespace

const Regra banco356{
    .nossoNumero = numero,
    .campoLivre = [](const Titulo& t) { return t.agencia() + t.conta(7) + dvCobranca(t) + numero(t); },
    .agenciaCedente = agenciaCedente,
};

} // namespace varenso::bancos
