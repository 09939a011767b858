#include "bank/rules/bancos/regra.h"
#include "core/tables/properties.h"

namespace varenso::bancos {
namespace {

/// Every code that the register takes, from 0 on.
constexpr std::int64_t imoveis = IMO::codigoimov.type.most + 1;
/// As many days as eight digits leave to each property: 1525, over four years.
constexpr std::int64_t diasNoNumero = 100'000'000 / imoveis;

/// The bank takes no two slips with one number. The number is the property times the days that it has, plus
/// the due date as the day counted from 1 January 2000: a property's number comes round again only after
/// 1525 days, and no two properties share one.
QString numero(const Titulo& t) {
    if (!t.vencimento || t.codigoImovel < 0 || t.codigoImovel >= imoveis)
        throw DoesNotFit{};
    const std::int64_t dia = (t.vencimento - Date{1, 1, 2000}) % diasNoNumero;
    return digits(t.codigoImovel * diasNoNumero + (dia < 0 ? dia + diasNoNumero : dia), 8);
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
