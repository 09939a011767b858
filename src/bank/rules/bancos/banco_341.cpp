#include "bank/rules/bancos/regra.h"

namespace varenso::bancos {
namespace {

QString numero(const Titulo& t) {
    return t.imovel(4) + t.data("MMyy");
}

QString agenciaEConta(const Titulo& t) {
    return t.agencia() + asTyped(t.convenio.conta, 5);
}

QChar dv(const Titulo& t) {
    return modulo10(agenciaEConta(t) + t.carteira(3) + numero(t));
}

QString campoLivre(const Titulo& t) {
    return t.carteira(3) + numero(t) + dv(t) + agenciaEConta(t) + asTyped(t.convenio.contaDv, 1) + "000";
}

} // namespace

const Regra banco341{
    .nossoNumero = [](const Titulo& t) { return t.convenio.carteira + "/" + numero(t) + "-" + dv(t); },
    .campoLivre = campoLivre,
    .agenciaCedente = [](const Titulo& t) { return t.agenciaEConta(5); },
};

} // namespace varenso::bancos
