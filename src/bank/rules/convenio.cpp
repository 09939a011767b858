/*
 * Turns the agency's record into the collection agreement that slips and bank files draw on, and
 * refuses an agreement with blank fields. convenioDe carries the typed texts over, and the two
 * Sicoob functions split the portfolio and the agreement number into their parts. The two checks
 * at the end only ask whether fields are filled in, not whether their content fits the bank.
 */
#include "bank/rules/convenio.h"

#include "base/error.h"
#include "core/tables/agency.h"

#include <QRegularExpression>

namespace varenso {
namespace {

/// A blank field, by the prompt that the agency's form gives it.
struct Campo {
    const char* prompt;
    // A reference, not a copy, so a list of these must not outlive the agreement it points into.
    const QString& valor;
};

/// Says which fields are blank, so that the clerk knows where to look.
void exige(std::initializer_list<Campo> campos, Icon icon = Icon::Question) {
    QStringList faltam;
    // Goes through the whole list before refusing, so that one message names every blank field.
    // Spaces alone count as blank.
    for (const Campo& campo : campos)
        if (campo.valor.trimmed().isEmpty())
            faltam << campo.prompt;
    if (!faltam.isEmpty())
        throw Error::refusal(
            "Falta informação referente ao convênio: Banco, agência etc. Preencha essas informações no Cadastro de Usuário|Em branco: " +
                faltam.join(", ") + ".",
            "Interrupção", icon);
}

} // namespace

// Texts go over as typed, spaces included. Only a stored 1 puts the due date into bar codes.
Convenio convenioDe(const Usuario& agencia) {
    return {.nomeBanco = agencia.bancocedente,
            .banco = agencia.codigobancocedente,
            .agencia = agencia.codigoagenciacedente,
            .agenciaDv = agencia.codigoagenciacedente_dv,
            .conta = agencia.codigocedente,
            .contaDv = agencia.codigocedente_dv,
            .carteira = agencia.codigocarteira,
            .numero = agencia.codigoconvenio,
            .fatorVencimento = agencia.fator_vencimento == 1};
}

QString modalidadeSicoob(const Convenio& convenio) {
    static const QRegularExpression separator{"[/-]"};
    // Takes all that follows the first slash or dash: "1/02" gives "02", while "1" and "1/" give
    // nothing and fall back to "01".
    const QString typed = convenio.carteira.section(separator, 1).trimmed();
    return typed.isEmpty() ? QString{"01"} : typed;
}

ContaCorrente contaCorrenteSicoob(const Convenio& convenio) {
    // Splits at the first dash: "12345-6" gives 12345 and 6. Without a dash the digit stays empty,
    // and the agreement is refused below.
    const ContaCorrente conta{convenio.numero.section(u'-', 0, 0).trimmed(),
                              convenio.numero.section(u'-', 1).trimmed()};
    if (conta.numero.isEmpty() || conta.dv.isEmpty())
        throw Error::refusal(
            "Falta a conta corrente do convênio com o Sicoob, que o arquivo remessa leva.|Digite-a em \"Código "
            "do Convênio\", no Cadastro de Usuário, com o dígito depois de um traço: 12345-6. O código do "
            "cliente, que os boletos levam, fica em \"Conta/Cedente\".",
            "Interrupção");
    return conta;
}

void exigeConvenio(const Convenio& convenio) {
    exige({{"Banco Do Cedente", convenio.nomeBanco},
           {"Código do Banco", convenio.banco},
           {"Codigo Agência", convenio.agencia},
           {"Conta/Cedente", convenio.conta}});
}

void exigeConvenioDeBoletos(const Convenio& convenio, Icon icon) {
    exige({{"Banco Do Cedente", convenio.nomeBanco},
           {"Código do Banco", convenio.banco},
           {"Codigo Agência", convenio.agencia},
           {"Conta/Cedente", convenio.conta},
           {"dígito da Conta/Cedente", convenio.contaDv},
           {"Carteira nº", convenio.carteira}},
          icon);
}

} // namespace varenso
