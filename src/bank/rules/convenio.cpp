#include "bank/rules/convenio.h"

#include "base/error.h"
#include "core/tables/agency.h"

namespace varenso {
namespace {

void exige(const QStringList& campos, Icon icon = Icon::Question) {
    if (campos.contains(QString{}))
        throw Error::refusal(
            "Falta informação referente ao convênio: Banco, agência etc. Preencha essas informações no Cadastro de Usuário",
            "Interrupção", icon);
}

} // namespace

Convenio convenioDe(const Usuario& agencia) {
    return {.nomeBanco = agencia.bancocedente,
            .banco = agencia.codigobancocedente,
            .bancoDv = agencia.codigobancocedente_dv,
            .agencia = agencia.codigoagenciacedente,
            .agenciaDv = agencia.codigoagenciacedente_dv,
            .conta = agencia.codigocedente,
            .contaDv = agencia.codigocedente_dv,
            .carteira = agencia.codigocarteira,
            .numero = agencia.codigoconvenio,
            .fatorVencimento = agencia.fator_vencimento == 1};
}

void exigeConvenio(const Convenio& convenio) {
    exige({convenio.nomeBanco, convenio.banco, convenio.agencia, convenio.conta});
}

void exigeConvenioDeBoletos(const Convenio& convenio, Icon icon) {
    exige({convenio.nomeBanco, convenio.banco, convenio.agencia, convenio.conta}, icon);
    exige({convenio.contaDv, convenio.carteira}, icon);
}

} // namespace varenso
