#include "bank/rules/cnab/arquivo.h"

#include "base/code_page.h"
#include "base/text.h"
#include "core/tables/agency.h"

namespace varenso::cnab {

void forEachDetalhe(const Arquivo& arquivo, const Lote& lote,
                    const std::function<void(const Detalhe&)>& write) {
    for (const Titulo& titulo : lote.titulos) {
        try {
            write({titulo, arquivo.convenio, arquivo.empresa, lote.locador,
                   std::min(arquivo.data, titulo.cobranca.data_vencim)});
        } catch (const Error& error) {
            throw Error{error.fault(),
                        "Imóvel " + QString::number(titulo.cobranca.codigo_adm) + ": " + error.text()};
        }
    }
}

std::optional<QString> recusaDoVencimento(const Convenio& convenio, Date vencimento, Date entrada) {
    if (convenio.banco == "033" && vencimento <= entrada)
        return "o Santander só registra um título que vença depois do dia em que o recebe";
    // The portfolios in which the bank's manual registers a title already due; never the discounted one, 51.
    static const QStringList aceitamVencidos{"11", "12", "15", "17", "31"};
    const QString carteira = convenio.carteira.section(u'-', 0, 0).trimmed();
    if (convenio.banco == "001" && vencimento < entrada && !aceitamVencidos.contains(carteira))
        return QString{"o Banco do Brasil não registra um título vencido na carteira %1"}.arg(carteira);
    // Banrisul registers a title up to 59 days after its due date.
    if (convenio.banco == "041" && entrada - vencimento > 59)
        return "o Banrisul só registra um título até 59 dias após o seu vencimento";
    return {};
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
