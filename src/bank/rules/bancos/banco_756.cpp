#include "bank/rules/bancos/regra.h"

namespace varenso::bancos {
namespace {

/// The bank takes no number twice, so the due month goes before the property as the months counted from
/// January 2000: a month comes round again only after a hundred, where a sum of month and year would give
/// February 2027 and January 2028 the same number.
QString numero(const Titulo& t) {
    if (!t.vencimento)
        throw DoesNotFit{};
    constexpr int mesesNoNumero = 100;
    const int mes = ((t.vencimento.year() - 2000) * 12 + t.vencimento.month() - 1) % mesesNoNumero;
    return digits(mes < 0 ? mes + mesesNoNumero : mes, 2) + t.imovel(5);
}

/// The client code of the bank's cover sheet, kept where other banks keep the account; the checking account
/// is another number, which only the remittance carries.
QString cliente(const Titulo& t, int width) {
    return t.conta(width);
}

/// The client code followed by its own check digit, as the bank's example of the slip number's check digit
/// has it: client 1-9 is 0000000019.
QString clienteComDv(const Titulo& t) {
    return digits(t.convenio.conta.trimmed() + t.convenio.contaDv.trimmed(), 10);
}

QString modalidade(const Titulo& t) {
    return digits(modalidadeSicoob(t.convenio), 2);
}

/// The bank gives the weights as 3, 1, 9, 7 from the left of these 21 digits.
QChar dv(const Titulo& t) {
    return complement11(weightedSum(t.agencia() + clienteComDv(t) + numero(t), {3, 7, 9, 1}), '0');
}

QString campoLivre(const Titulo& t) {
    const QString parcela = "001";
    return t.carteira(1) + t.agencia() + modalidade(t) + cliente(t, 7) + numero(t) + dv(t) + parcela;
}

} // namespace

const Regra banco756{
    .nossoNumero = [](const Titulo& t) { return numero(t) + "-" + dv(t); },
    .campoLivre = campoLivre,
    .agenciaCedente = [](const Titulo& t) { return t.agenciaDvEConta(1, 7); },
};

} // namespace varenso::bancos
