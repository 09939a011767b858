#include "bank/rules/cnab/arquivo.h"

#include "base/code_page.h"
#include "base/picture.h"
#include "base/postcode.h"
#include "base/text.h"
#include "core/tables/agency.h"

#include <map>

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

namespace {

/// Banco do Brasil's portfolio, without the variation typed after it.
QString carteira001(const Convenio& convenio) {
    return convenio.carteira.section(u'-', 0, 0).trimmed();
}

/// The bank as the clerk is told of it.
QString nomeDoBanco(const Convenio& convenio) {
    static const std::map<QString, QString> nomes{
        {"001", "o Banco do Brasil"}, {"033", "o Santander"}, {"041", "o Banrisul"}, {"104", "a Caixa"},
        {"237", "o Bradesco"},        {"341", "o Itaú"},      {"756", "o Sicoob"},
    };
    const auto found = nomes.find(convenio.banco);
    return found == nomes.end() ? "o banco " + convenio.banco : found->second;
}

/// Whether the title goes without a CPF or CNPJ of the payer's that a numeric field takes. Banrisul types it
/// 99, "outros", and Banco do Brasil 00, "isento", but in its pledged and discounted portfolios, 31 and 51,
/// which ask for the number. The other manuals have no code for a payer without one.
bool aceitaSemInscricao(const Convenio& convenio) {
    if (convenio.banco == "041")
        return true;
    return convenio.banco == "001" && carteira001(convenio) != "31" && carteira001(convenio) != "51";
}

/// A field of the payer's home address, under the name that the tenants' form gives it.
struct CampoDoEndereco {
    const char* rotulo;
    const char* nome;
    bool (*preenchido)(const Locatario&);
};

constexpr CampoDoEndereco endereco{
    "Endereço:", "endereço", [](const Locatario& pagador) { return !pagador.endereco.trimmed().isEmpty(); }};
constexpr CampoDoEndereco bairro{
    "Bairro:", "bairro", [](const Locatario& pagador) { return !pagador.bairro.trimmed().isEmpty(); }};
constexpr CampoDoEndereco cep{"CEP:", "CEP", [](const Locatario& pagador) { return pagador.cep != 0; }};
constexpr CampoDoEndereco cidade{
    "Cidade:", "cidade", [](const Locatario& pagador) { return !pagador.cidade.trimmed().isEmpty(); }};
constexpr CampoDoEndereco estado{
    "Estado:", "estado", [](const Locatario& pagador) { return !pagador.estado.trimmed().isEmpty(); }};

/// What of the payer's address each bank's manual requires, of the fields that its record carries: the
/// bank sends the slip to the collecting agency of the postcode. Sicoob registers a title without it, unless
/// the title is to be protested, which none of ours is; Bradesco's record has no city or state, Itaú rejects
/// no title for its city, and Santander's manual asks for the neighbourhood too.
std::vector<CampoDoEndereco> enderecoExigido(const Convenio& convenio) {
    if (convenio.banco == "756")
        return {};
    if (convenio.banco == "237")
        return {endereco, cep};
    if (convenio.banco == "341")
        return {endereco, cep, estado};
    if (convenio.banco == "033")
        return {endereco, bairro, cep, cidade, estado};
    return {endereco, cep, cidade, estado};
}

/// Whether the bank's manual holds the payer's postcode against his state: Banco do Brasil's 42, Santander's
/// 51 and Itaú's 13 reject a title whose postcode is of another state.
bool confereCepComEstado(const Convenio& convenio) {
    return convenio.banco == "001" || convenio.banco == "033" || convenio.banco == "341";
}

/// "a, b e c".
QString enumera(const QStringList& itens) {
    return itens.size() < 2 ? itens.join("")
                            : itens.first(itens.size() - 1).join(", ") + " e " + itens.last();
}

constexpr const char* noCadastroDeLocatarios =
    "na aba \"%1\" do Cadastro de Locatários, e gere a remessa outra vez.";

} // namespace

std::optional<Recusa> recusaDoVencimento(const Convenio& convenio, Date vencimento, Date entrada) {
    const auto recusa = [](const QString& motivo) { return Recusa{motivo, remedioDoVencimento}; };
    if (convenio.banco == "033" && vencimento <= entrada)
        return recusa("o Santander só registra um título que vença depois do dia em que o recebe");
    // The portfolios in which the bank's manual registers a title already due; never the discounted one, 51.
    static const QStringList aceitamVencidos{"11", "12", "15", "17", "31"};
    const QString carteira = carteira001(convenio);
    if (convenio.banco == "001" && vencimento < entrada && !aceitamVencidos.contains(carteira))
        return recusa(
            QString{"o Banco do Brasil não registra um título vencido na carteira %1"}.arg(carteira));
    // Banrisul registers a title up to 59 days after its due date.
    if (convenio.banco == "041" && entrada - vencimento > 59)
        return recusa("o Banrisul só registra um título até 59 dias após o seu vencimento");
    return {};
}

std::vector<Recusa> recusasDoTitulo(const Convenio& convenio, const Titulo& titulo) {
    std::vector<Recusa> recusas;
    const QString banco = nomeDoBanco(convenio);
    // The banks reject it as of an invalid value; Santander takes one only for its card and proposal slips,
    // and ours are receipts. Banrisul's manual says how to send one.
    if (convenio.banco != "041" && titulo.cobranca.valor_recibo == 0)
        recusas.push_back({QString{"%1 não registra um título de valor 0,00"}.arg(banco),
                           "Confira os lançamentos desse vencimento em \"Lançamento Manual de Cobrança\": um "
                           "boleto de 0,00 não tem o que cobrar."});

    const QString& cgccpf = titulo.pagador.cgccpf;
    const QString dadosBasicos = QString{noCadastroDeLocatarios}.arg("1-Dados Básicos");
    const Inscricao inscricao = inscricaoDe(cgccpf);
    if (!numerica(cgccpf) && !aceitaSemInscricao(convenio)) {
        if (inscricao == Inscricao::Nenhuma)
            recusas.push_back(
                {convenio.banco == "001"
                     ? QString{"o Banco do Brasil não registra na carteira %1 um título sem o CPF ou o CNPJ "
                               "do pagador"}
                           .arg(carteira001(convenio))
                     : QString{"%1 não registra um título sem o CPF ou o CNPJ do pagador"}.arg(banco),
                 "Preencha \"CNPJ/CPF:\" do locatário, " + dadosBasicos});
        else if (inscricao == Inscricao::ComLetras)
            // The number is right, and only the bank's own site takes it.
            recusas.push_back(
                {"o CNPJ do pagador tem letras, e o leiaute do banco só aceita CPF/CNPJ numérico",
                 "Registre o boleto desse imóvel no site do banco."});
        else if (inscricao == Inscricao::DigitosErrados)
            recusas.push_back(
                {QString{"%1 não registra um título cujo CPF ou CNPJ do pagador tenha os dígitos "
                         "verificadores errados"}
                     .arg(banco),
                 "Corrija \"CNPJ/CPF:\" do locatário, " + dadosBasicos});
        else
            recusas.push_back({"o CNPJ/CPF do pagador é inválido: não tem os 11 dígitos de um CPF nem os 14 "
                               "de um CNPJ",
                               "Corrija \"CNPJ/CPF:\" do locatário, " + dadosBasicos});
    }

    const auto exigidos = enderecoExigido(convenio);
    const Locatario& pagador = titulo.pagador;
    if (!std::ranges::all_of(exigidos,
                             [&](const CampoDoEndereco& campo) { return campo.preenchido(pagador); })) {
        QStringList nomes, rotulos;
        for (const CampoDoEndereco& campo : exigidos) {
            nomes << campo.nome;
            rotulos << QString{"\"%1\""}.arg(campo.rotulo);
        }
        recusas.push_back(
            {QString{"%1 não registra um título sem o endereço completo do pagador (%2)"}.arg(banco,
                                                                                              enumera(nomes)),
             QString{"Preencha %1 do endereço residencial do locatário, "}.arg(enumera(rotulos)) +
                 QString{noCadastroDeLocatarios}.arg("2-Endereços")});
    }

    // The bank sends the slip through the collecting agency that the postcode gives it.
    const auto exige = [&](const CampoDoEndereco& campo) {
        return std::ranges::any_of(exigidos, [&](const CampoDoEndereco& e) { return e.nome == campo.nome; });
    };
    const auto corrija = [](const QString& rotulos) {
        return QString{"Corrija %1 do endereço residencial do locatário, "}.arg(rotulos) +
               QString{noCadastroDeLocatarios}.arg("2-Endereços");
    };
    const QString cepDoPagador = pictures::cep.show(static_cast<int>(pagador.cep));
    const bool temEstado = isStateCode(pagador.estado);
    if (exige(estado) && estado.preenchido(pagador) && !temEstado)
        recusas.push_back(
            {QString{"%1 não registra um título cujo estado do pagador, \"%2\", não é uma das 27 "
                     "unidades da federação"}
                 .arg(banco, pagador.estado.trimmed()),
             corrija("\"Estado:\"")});
    if (exige(cep) && cep.preenchido(pagador) && !isPostcode(pagador.cep))
        recusas.push_back(
            {QString{
                 "%1 não registra um título cujo CEP do pagador, %2, é inválido: um CEP tem 8 dígitos, de "
                 "01000-000 em diante"}
                 .arg(banco, cepDoPagador),
             corrija("\"CEP:\"")});
    else if (confereCepComEstado(convenio) && temEstado && isPostcode(pagador.cep) &&
             !isPostcodeOfState(pagador.cep, pagador.estado))
        recusas.push_back(
            {QString{"%1 não registra um título cujo CEP do pagador, %2, não é do estado %3"}.arg(
                 banco, cepDoPagador, pagador.estado.trimmed().toUpper()),
             corrija("\"CEP:\" e \"Estado:\"")});
    return recusas;
}

Inscricao inscricaoDe(const QString& cgccpf) {
    if (soZeros(cgccpf))
        return Inscricao::Nenhuma;
    const QString bare = bareTaxNumber(cgccpf);
    const Inscricao inscricao = bare.size() == 14 ? (isDigits(bare) ? Inscricao::Cnpj : Inscricao::ComLetras)
                                : bare.size() == 11 && isDigits(bare) ? Inscricao::Cpf
                                                                      : Inscricao::Invalida;
    if (inscricao != Inscricao::Invalida && !hasValidCheckDigits(bare))
        return Inscricao::DigitosErrados;
    return inscricao;
}

void exigeInscricaoDaEmpresa(const Convenio& convenio, const Usuario& agencia) {
    const QString& cnpj = agencia.usuariocgc;
    if (convenio.banco == "041" || convenio.banco == "237" || soZeros(cnpj) || numerica(cnpj))
        return;
    if (inscricaoDe(cnpj) == Inscricao::ComLetras)
        throw Error::refusal(
            QString{"O CNPJ da administradora, %1, tem letras, e o leiaute do arquivo remessa para %2 só "
                    "aceita CPF/CNPJ numérico: nenhum arquivo foi gravado.|Registre os boletos no site do "
                    "banco."}
                .arg(cnpj.trimmed(), nomeDoBanco(convenio)),
            "Interrupção");
    if (inscricaoDe(cnpj) == Inscricao::DigitosErrados)
        throw Error::refusal(
            QString{"O CNPJ da administradora, %1, tem os dígitos verificadores errados, e o "
                    "banco recusa o arquivo: nenhum arquivo foi gravado.|Corrija \"CNPJ:\" na "
                    "aba \"1-Usuário\" do Cadastro de Usuário."}
                .arg(cnpj.trimmed()),
            "Interrupção");
    throw Error::refusal(QString{"O CNPJ da administradora, %1, é inválido: não tem os 14 dígitos de um CNPJ "
                                 "nem os 11 de um CPF.|Corrija \"CNPJ:\" na aba \"1-Usuário\" do Cadastro "
                                 "de Usuário."}
                             .arg(cnpj.trimmed()),
                         "Interrupção");
}

Empresa empresaDe(const Usuario& agencia) {
    // Zeros are no number: a file with them would be refused whole.
    if (soZeros(agencia.usuariocgc))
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
