#include "bank/rules/bancos/regra.h"

namespace varenso::bancos {
namespace {

QString numero(const Titulo& t) {
    const Date dia = t.vencimento;
    return digits(std::int64_t{t.codigoImovel} + dia.day() + dia.month() + dia.year(), 8);
}

/// A remainder of 1 would need a second digit of 10, so the first digit is raised until it goes away.
QString duploDv(const QString& digitos) {
    for (int primeiro = modulo10(digitos).digitValue();; primeiro = (primeiro + 1) % 10) {
        const int sum = weightedSum(digitos + digits(primeiro, 1), {2, 3, 4, 5, 6, 7});
        if (sum % 11 != 1)
            return digits(primeiro, 1) + complement11(sum, '0');
    }
}

QString campoLivre(const Titulo& t) {
    const QString campo = "21" + t.agencia() + t.conta(7) + numero(t) + "40";
    return campo + duploDv(campo);
}

} // namespace

const Regra banco041{
    .nossoNumero = [](const Titulo& t) { return numero(t) + "." + duploDv(numero(t)); },
    .campoLivre = campoLivre,
    .agenciaCedente = [](const Titulo& t) { return t.agenciaDvEConta(2, 7); },
};

} // namespace varenso::bancos
