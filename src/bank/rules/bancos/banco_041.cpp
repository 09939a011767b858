#include "bank/rules/bancos/regra.h"

namespace varenso::bancos {
namespace {

/// The bank takes no two slips with one number, so the number is the property, in four digits, and the due
/// date, as the day counted from 1 January 2000: a day comes round again only after 10000 days, some 27
/// years.
QString numero(const Titulo& t) {
    if (!t.vencimento)
        throw DoesNotFit{};
    constexpr int diasNoNumero = 10000;
    const int dia = (t.vencimento - Date{1, 1, 2000}) % diasNoNumero;
    return t.imovel(4) + digits(dia < 0 ? dia + diasNoNumero : dia, 4);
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
