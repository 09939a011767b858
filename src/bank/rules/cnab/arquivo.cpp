#include "bank/rules/cnab/arquivo.h"

#include "base/code_page.h"
#include "base/text.h"
#include "core/tables/agency.h"

namespace varenso::cnab {

void forEachDetalhe(const Arquivo& arquivo, const Lote& lote,
                    const std::function<void(const Detalhe&)>& write) {
    for (const Titulo& titulo : lote.titulos) {
        try {
            write({titulo, arquivo.convenio, arquivo.empresa, lote.locador, arquivo.data});
        } catch (const Error& error) {
            throw Error{error.fault(),
                        "Imóvel " + QString::number(titulo.cobranca.codigo_adm) + ": " + error.text()};
        }
    }
}

Empresa empresaDe(const Usuario& agencia) {
    if (bareTaxNumber(agencia.usuariocgc).isEmpty())
        throw Error::refusal("Falta o CNPJ da administradora, que o arquivo remessa leva como o da empresa "
                             "que tem o convênio com o banco.|Preencha \"CNPJ:\" na aba \"1-Usuário\" do "
                             "Cadastro de Usuário.",
                             "Interrupção");
    return {.nome = agencia.usuarioempresa, .cnpj = agencia.usuariocgc};
}

Decimal totalDe(const Lote& lote) {
    Decimal total;
    for (const Titulo& titulo : lote.titulos)
        total += titulo.cobranca.valor_recibo;
    return total;
}

void Linhas::add(const FixedRecord& record) {
    QString text = toAscii(cp1252::decode(record.bytes())).toUpper();
    for (QChar& c : text)
        if (!isDigit(c) && (c < u'A' || c > u'Z') && c != u' ' && !sinais_.contains(c))
            c = u' ';
    bytes_ += cp1252::encode(text) + "\r\n";
}

} // namespace varenso::cnab
