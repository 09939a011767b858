#include "bank/rules/codigo_boleto.h"

#include "bank/rules/bancos/regra.h"
#include "base/error.h"
#include "base/text.h"

#include <map>

namespace varenso {
namespace {

using namespace bancos;

constexpr int larguraNossoNumero = 20;

const Regra* regraDe(const Convenio& convenio) {
    if (convenio.banco == "001") {
        const auto length = convenio.numero.size();
        return length == 6 ? &banco001Convenio6 : length == 7 ? &banco001Convenio7 : nullptr;
    }
    static const std::map<QString, const Regra*> regras{
        {"033", &banco033}, {"041", &banco041}, {"104", &banco104}, {"237", &banco237}, {"341", &banco341},
        {"356", &banco356}, {"399", &banco399}, {"409", &banco409}, {"756", &banco756},
    };
    const auto found = regras.find(convenio.banco);
    return found == regras.end() ? nullptr : found->second;
}

/// Counts from 1000 on 03/07/2000, and starts again at 1000 whenever it would pass 9999.
QString fatorVencimento(Date vencimento) {
    const int dias = vencimento - Date{3, 7, 2000};
    if (dias < 0)
        throw DoesNotFit{};
    return digits(1000 + dias % 9000, 4);
}

QString fatorEValor(const Convenio& convenio, Date vencimento, Decimal valor) {
    return convenio.fatorVencimento ? fatorVencimento(vencimento) + digits(valor.cents(), 10)
                                    : digits(valor.cents(), 14);
}

QString codigoBarras(const Regra& regra, const Titulo& titulo, Decimal valor) {
    const Convenio& convenio = titulo.convenio;
    QString codigo =
        convenio.banco + "9" + fatorEValor(convenio, titulo.vencimento, valor) + regra.campoLivre(titulo);
    if (codigo.size() != 43 || !isDigits(codigo))
        throw DoesNotFit{};
    return codigo.insert(4, modulo11(codigo, '1'));
}

QString linhaDigitavel(const QString& barras) {
    const auto campo = [](const QString& digitos) {
        return QString{digitos + modulo10(digitos)}.insert(5, '.');
    };
    const QStringList campos{campo(barras.left(4) + barras.mid(19, 5)), campo(barras.mid(24, 10)),
                             campo(barras.mid(34, 10)), barras.mid(4, 1), barras.mid(5, 14)};
    return " " + campos.join("  ");
}

/// Caixa's slips show the kind of collection there, "RG" for registered: their numbers begin with 1, which
/// registers them.
QString carteiraDe(const Convenio& convenio) {
    return convenio.banco == "104" ? "RG" : convenio.carteira;
}

Error incompleto(const Convenio& convenio) {
    return Error::refusal(
        convenio.banco == "756"
            ? "Código de barras incompleto. Verifique o cadastro da Administradora ou do condomínio."
            : "Código de barras incompleto. Verifique o cadastro da Administradora.");
}

} // namespace

QString digitoDoBanco(const QString& banco) {
    if (banco.size() != 3 || !isDigits(banco))
        return {};
    // Over three digits the weights 2 to 9, from the right, are 4, 3, 2.
    return modulo11(banco, '0');
}

bool temRegraDeBoleto(const Convenio& convenio) {
    return regraDe(convenio) != nullptr;
}

CodigoBoleto codigoBoleto(const Convenio& convenio, int imovel, Date vencimento, Decimal valor) {
    const Regra* regra = regraDe(convenio);
    if (!regra)
        throw incompleto(convenio);
    try {
        const Titulo titulo{convenio, imovel, vencimento};
        const QString barras = codigoBarras(*regra, titulo, valor);
        // A record moved from another bank may still hold that bank's digit, which is never this code's.
        return {.banco = convenio.banco + "-" + digitoDoBanco(convenio.banco),
                .agenciaCedente = regra->agenciaCedente(titulo),
                .nossoNumero = regra->nossoNumero(titulo).left(larguraNossoNumero),
                .carteira = carteiraDe(convenio),
                .codigoBarras = barras,
                .linhaDigitavel = linhaDigitavel(barras)};
    } catch (const DoesNotFit&) {
        throw incompleto(convenio);
    }
}

void exigeCodigoDeBarras(const Convenio& convenio) {
    // The first property, on the first day that a bar code can carry, for one real.
    codigoBoleto(convenio, 1, Date{3, 7, 2000}, Decimal{1});
}

std::optional<QString> nossoNumero(const Convenio& convenio, int imovel, Date vencimento) {
    const Regra* regra = regraDe(convenio);
    if (!regra)
        return {};
    try {
        // Bank 041 prints a point before its check digits, which its files do not take.
        return regra->nossoNumero({convenio, imovel, vencimento}).remove('.').left(larguraNossoNumero);
    } catch (const DoesNotFit&) {
        return {};
    }
}

std::optional<QString> contaDvCalculado(const Convenio& convenio) {
    try {
        return convenio.banco == "104" ? std::optional{contaDv104(convenio)} : std::nullopt;
    } catch (const DoesNotFit&) {
        return {};
    }
}

} // namespace varenso
