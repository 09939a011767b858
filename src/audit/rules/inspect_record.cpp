/*
 * Turns two states of a property, landlord or tenant into captioned lines of text that can be set
 * side by side. Each register has a fixed array that pairs a field with its caption and, where
 * needed, a display picture; `linesOf` picks the array and `textOf` formats a value by its line.
 * `InspectRecord` walks the whole array for a pair of rows, while `inspectedText` looks up one
 * field in it, so both show a value in the same format. The arrays are constant and nothing is
 * kept between calls.
 */
#include "audit/rules/inspect_record.h"

#include "base/picture.h"
#include "base/text.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"

namespace varenso {
namespace {

// Counted in characters after formatting. It limits the two short texts of `InspectRecord`; the
// full memo and `inspectedText` are not cut.
constexpr int longestValue = 120;

// Ties a field to the way it is shown. The field is held by reference, so it must be one of the
// lasting field objects of a table. Without a picture the value is shown as plain text and is
// never marked as a number.
struct Line {
    const Field& field;
    const char* caption;
    /// Texts need none.
    const char* picture = nullptr;
};

// clang-format off
const Line locatario[] = {
    {LOCT::codigoimov, "CODIGOIMOV: (Código do imóvel:)", "@n06"},
    {LOCT::cliente, "CLIENTE: (Código do cliente:)", "@n06"},
    {LOCT::sequenciai, "SEQUENCIAI: (Qtde de locações:)", "@n02"},
    {LOCT::nomelocata, "NOMELOCATA: (Locatário:)"},
    {LOCT::nomeresponsavel, "NomeResponsavel: (Responsável)"},
    {LOCT::identidade, "IDENTIDADE: (Identidade:)"},
    {LOCT::cgccpf, "CGCCPF: (CNPJ/CPF:)"},
    {LOCT::endereco, "ENDERECO: (Endereço:)"},
    {LOCT::bairro, "BAIRRO: (Bairro:)"},
    {LOCT::cidade, "CIDADE: (Cidade:)"},
    {LOCT::estado, "ESTADO: (Estado:)"},
    {LOCT::cep, "CEP: (CEP:)", "@p#####-###p"},
    {LOCT::telefonere, "TELEFONERE: (Telefone:)"},
    {LOCT::enderecoc, "ENDERECOC: (Endereço:)"},
    {LOCT::bairroc, "BAIRROC: (Bairro:)"},
    {LOCT::cidadec, "CIDADEC: (Cidade:)"},
    {LOCT::estadoc, "ESTADOC: (Estado:)"},
    {LOCT::cepc, "CEPC: (CEP:)", "@p#####-###p"},
    {LOCT::telefoneco, "TELEFONECO: (Telefone:)"},
    {LOCT::ramal, "RAMAL: (Ramal:)"},
    {LOCT::codigobanc, "CODIGOBANC: (Banco:)", "@n04"},
    {LOCT::codigoagen, "CODIGOAGEN: (Agência:)", "@n04"},
    {LOCT::contacorre, "CONTACORRE: (Conta:)"},
    {LOCT::situacao, "SITUACAO: (Situação:)"},
    {LOCT::datacadast, "DATACADAST: (Data do cadastro:)", "@d06"},
    {LOCT::fiador, "FIADOR: (Fiador:)"},
    {LOCT::enderecofi, "ENDERECOFI: (Endereço:)"},
    {LOCT::bairrofiador, "BAIRROFiador: (Bairro:)"},
    {LOCT::cidadefiador, "CIDADEFiador: (Cidade:)"},
    {LOCT::estadofiador, "ESTADOFiador: (Estado:)"},
    {LOCT::identidadefiador, "IDENTIDADEFiador: (Identidade:)"},
    {LOCT::cgccpffiador, "CGCCPFFiador: (CGC/CPF:)"},
    {LOCT::fiador1, "FIADOR1: (Fiador:)"},
    {LOCT::enderecofi_1, "ENDERECOFI_1: (Endereço:)"},
    {LOCT::bairrofiador_1, "BAIRROFiador_1: (Bairro:)"},
    {LOCT::estadofiador_1, "ESTADOFiador_1: (Estado:)"},
    {LOCT::cidadefiador_1, "CIDADEFiador_1: (Cidade:)"},
    {LOCT::identidadefiador_1, "IDENTIDADEFiador_1: (Identidade:)"},
    {LOCT::cgccpffiador_1, "CGCCPFFiador_1: (CGC/CPF:)"},
    {LOCT::telefonesf, "TELEFONESF: (Telefones:)"},
    {LOCT::telefonesf_1, "TELEFONESF_1: (Telefones:)"},
    {LOCT::periodoloca1, "PERIODOLOCA1: (Período da útima locação:)", "@d06"},
    {LOCT::periodoloc2, "PERIODOLOC2: (Até:)", "@d06"},
    {LOCT::datacaucao, "DATACAUCAO: (Data da Caução:)", "@d06"},
    {LOCT::caucao, "CAUCAO: (Caução:)", "@n-15.`2"},
    {LOCT::finalidade, "Finalidade: (Finalidade:)"},
    {LOCT::emiteetiqueta, "EmiteEtiqueta: (Emite Etiqueta:)"},
    {LOCT::email, "EMAIL: (E-mail:)"},
    {LOCT::numero_contrato, "NUMERO_CONTRATO: (NUMERO CONTRATO)"},
    {LOCT::data_contrato, "DATA_CONTRATO: (DATA CONTRATO)", "@d06"},
};

// The order of the entries is the order in which `InspectRecord` returns them. A caption gives the
// field's name first and then the prompt in brackets; the name is what tells repeated prompts
// apart, as with ENDERECO and ENDERECOC, which both have "(Endereço:)".
const Line locador[] = {
    {LOCD::codigoloca, "CODIGOLOCA: (Código do locador:)", "@n06"},
    {LOCD::nomelocado, "NOMELOCADO: (Nome do locador:)"},
    {LOCD::identidade, "IDENTIDADE: (Identidade do locador:)"},
    {LOCD::cgccpf, "CGCCPF: (CNPJ/CPF:)"},
    {LOCD::endereco, "ENDERECO: (Endereço:)"},
    {LOCD::complemento, "COMPLEMENTO: (Complemento:)"},
    {LOCD::bairro, "BAIRRO: (Bairro:)"},
    {LOCD::cidade, "CIDADE: (Cidade:)"},
    {LOCD::estado, "ESTADO: (Estado:)"},
    {LOCD::cep, "CEP: (CEP:)", "@p#####-###p"},
    {LOCD::telefonere, "TELEFONERE: (Telefones:)"},
    {LOCD::enderecoc, "ENDERECOC: (Endereço:)"},
    {LOCD::complementoc, "COMPLEMENTOC: (Complemento:)"},
    {LOCD::bairroc, "BAIRROC: (Bairro:)"},
    {LOCD::cidadec, "CIDADEC: (Cidade:)"},
    {LOCD::estadoc, "ESTADOC: (Estado:)"},
    {LOCD::cepc, "CEPC: (CEP:)", "@p#####-###p"},
    {LOCD::telefoneco, "TELEFONECO: (Telefones:)"},
    {LOCD::ramal, "RAMAL: (Ramal:)"},
    {LOCD::codigobanc, "CODIGOBANC: (Banco:)", "@n04"},
    {LOCD::codigoagen, "CODIGOAGEN: (Agência:)", "@n04"},
    {LOCD::contacorre, "CONTACORRE: (Conta corrente:)"},
    {LOCD::cgccpfcont, "CGCCPFCONT: (CGC/CPF:)"},
    {LOCD::nomecorren, "NOMECORREN: (Favorecido:)"},
    {LOCD::mensagem, "MENSAGEM: (Observação:)"},
    {LOCD::saldoatual, "SaldoAtual: (Saldo Atual:)", "@n-14.`2"},
    {LOCD::saldoanterior, "SaldoAnterior: (Saldo Anterior:)", "@n-14.`2"},
    {LOCD::dataultimaatua, "DataUltimaAtua: (Data Ultima Atua)", "@n06"},
    {LOCD::e_mail, "E_MAIL: (E-mail:)"},
    {LOCD::emiteetiqueta, "EmiteEtiqueta: (Emite Etiqueta:)"},
    {LOCD::percentual_rateio, "Percentual_rateio: (Percentual rateio:)", "@n6.2"},
    {LOCD::nascimento, "NASCIMENTO: (Nascimento:)", "@d06"},
    {LOCD::chave_pix, "CHAVE_PIX: (SMTP:)"},
};

// `linesOf` also falls back on this array. A field that is left out of it does not appear in
// `InspectRecord` at all, and `inspectedText` then gives its value without a picture, so a new
// field of the register needs an entry here to be shown like the others.
const Line imovel[] = {
    {IMO::codigoimov, "CODIGOIMOV: (Código do imóvel:)", "@n06"},
    {IMO::sequenciai, "SEQUENCIAI: (Qtde de locações:)", "@n02"},
    {IMO::tipolocaca, "TIPOLOCACA: (Tipo da locação:)"},
    {IMO::especificacao, "Especificacao: (Especificação:)"},
    {IMO::enderecoim, "ENDERECOIM: (Endereço:)"},
    {IMO::cep, "CEP: (CEP:)", "@p#####-###p"},
    {IMO::bairro, "BAIRRO: (Bairro:)"},
    {IMO::cidade, "CIDADE: (Cidade:)"},
    {IMO::estado, "ESTADO: (Estado:)"},
    {IMO::inscpredia, "INSCPREDIA: (Inscrição Predial:)"},
    {IMO::logradouro, "LOGRADOURO: (Logradouro:)"},
    {IMO::telefone, "TELEFONE: (Telefone:)", "@P(>>>>)>>>>->>>#P"},
    {IMO::vagasgarag, "VAGASGARAG: (Vagas na Garagem:)", "@n3"},
    {IMO::ocupacao, "OCUPACAO: (Ocupação:)"},
    {IMO::tipolocacb, "TIPOLOCACB: (Tipo Locação:)"},
    {IMO::iniciocont, "INICIOCONT: (Início do Contrato:)", "@d06"},
    {IMO::prazo, "PRAZO: (Prazo:)", "@n3"},
    {IMO::ultimoadit, "ULTIMOADIT: (Último aditivo:)", "@d06"},
    {IMO::fimcontrat, "FIMCONTRAT: (Fim do Contrato:)", "@d06"},
    {IMO::situacaoat, "SITUACAOAT: (Situação Atual:)"},
    {IMO::datareajus, "DATAREAJUS: (Período do Reajuste:)", "@d06"},
    {IMO::indicereaj, "INDICEREAJ: (Índice do reajuste:)"},
    {IMO::renovacaos, "RENOVACAOS: (Renovação do Seguro:)", "@d06"},
    {IMO::financiame, "FINANCIAME: (Financiamento:)"},
    {IMO::agentfinan, "AGENTFINAN: (Agente financeiro:)"},
    {IMO::terminofin, "TERMINOFIN: (Término do financiamento:)", "@d06"},
    {IMO::condedific, "CONDEDIFIC: (Condomínio Edifício:)"},
    // Money with a comma before the cents, as the property form shows it: "1.000.00" reads as a hundred thousand.
    {IMO::taxacomerc, "TAXACOMERC: (Taxa de comercialização:)", "@n-10.`2"},
    {IMO::taxarenova, "TAXARENOVA: (Taxa de Renovação do Contrato:)", "@n-10.`2"},
    {IMO::taxaadmini, "TAXAADMINI: (Taxa de administração:)", "@n-10.`2"},
    {IMO::calculataxaadm, "CalculaTaxaADM: (Calcula Taxa de ADM:)"},
    {IMO::calculataxacomercia, "CalculaTaxaComercia: (Calcula Taxa de Comercializaçao:)"},
    {IMO::calculataxarenova, "CalculaTaxaRenova: (Calcula Taxa de Renovação:)"},
    {IMO::descontoir, "DESCONTOIR: (Desconta Imposto de Renda:)"},
    {IMO::incidencia, "INCIDENCIA: (Incidência:)"},
    {IMO::aluguelant, "ALUGUELANT: (Aluguel Anterior:)", "@n-15.`2"},
    {IMO::aluguelatu, "ALUGUELATU: (Aluguel Atual:)", "@n-15.`2"},
    {IMO::dtreajante, "DTREAJANTE: (Data Reajuste Anterior:)", "@d06"},
    {IMO::dtreajuste, "DTREAJUSTE: (Data do Reajuste:)", "@d06"},
    {IMO::observacao, "OBSERVACAO: (OBS:)"},
    {IMO::administra, "ADMINISTRA: (Administradora:)"},
    {IMO::enderecoad, "ENDERECOAD: (Endereço da Administradora:)"},
    {IMO::telefones, "TELEFONES: (Telefones:)"},
    {IMO::bairroadm, "BAIRROADM: (Bairro:)"},
    {IMO::cidadeadm, "CIDADEADM: (Cidade:)"},
    {IMO::estadoadm, "ESTADOADM: (Estado:)"},
    {IMO::cepadm, "CEPADM: (CEP:)", "@p#####-###p"},
    {IMO::vencordina, "VENCORDINA: (Vencimento ordinário:)", "@n2"},
    {IMO::periodorea, "PERIODOREA: (Freqüência do reajuste:)"},
    {IMO::nomelocata, "NOMELOCATA: (Locatário:)"},
    {IMO::prioridade, "PRIORIDADE: (Prioridade:)", "@n1"},
    {IMO::telefonelocatario, "TelefoneLocatario: (Telefones:)"},
    {IMO::imagemimovel_01, "ImagemImovel_01: (Imagem Imovel 01)"},
    {IMO::imagemimovel_02, "ImagemImovel_02: (Imagem Imovel 02)"},
    {IMO::imagemimovel_03, "ImagemImovel_03: (Imagem Imovel 03)"},
    {IMO::imagemimovel_04, "ImagemImovel_04: (Imagem Imovel 04)"},
    {IMO::obsimagemimovel_01, "OBSImagemImovel_01: (OBS:)"},
    {IMO::obsimagemimovel_02, "OBSImagemImovel_02: (OBS:)"},
    {IMO::obsimagemimovel_03, "OBSImagemImovel_03: (OBS:)"},
    {IMO::obsimagemimovel_04, "OBSImagemImovel_04: (OBS:)"},
    {IMO::codigo_municipio, "CODIGO_MUNICIPIO: (Código do Município:)", "@n04"},
    {IMO::tipo_imovel, "TIPO_IMOVEL: (Tipo do Imóvel:)"},
    {IMO::dia_cobranca, "DIA_COBRANCA: (DIA COBRANCA)", "@n3"},
};
// clang-format on

std::span<const Line> linesOf(const Table& table) {
    // Tables are told apart by address, so the caller must pass the register's own table object
    // and not a copy. Whatever is neither tenant nor landlord gets the property's lines, whose
    // fields can be read just from a property's row; another register would need a case of its own
    // before the last return.
    if (&table == &LOCT::table)
        return locatario;
    if (&table == &LOCD::table)
        return locador;
    return imovel;
}

// Shared by the full inspection and the single value, so that the two cannot drift apart. Control
// characters, such as the line breaks of a memo, are taken out of values without a picture, which
// keeps them on one line.
QString textOf(const Line& line, const Value& value) {
    if (!line.picture)
        return withoutControls(toText(value));
    // Padded as the picture says, so that numbers stand right-aligned and a zero postal code shows in full.
    return Picture{line.picture}.format(value);
}

} // namespace

// Both rows must be of the given table, because the fields of its lines are read from each of
// them. The result has one entry for each line of the array, changed or not, so a caller that
// wants just the differences has to filter by `changed`.
std::vector<InspectedField> InspectRecord(const Table& table, const Row& previous, const Row& current) {
    std::vector<InspectedField> fields;
    for (const Line& line : linesOf(table)) {
        // Cuts after formatting, so the limit counts the characters that are shown, padding
        // included, and not those stored.
        const auto shown = [&](const Row& row) {
            return textOf(line, line.field.get(row)).left(longestValue);
        };
        // Compares the stored values and not the shortened texts. A memo of 300 characters that
        // was altered at the 200th is marked as changed although both texts, cut at 120, look the
        // same.
        const bool changed = !line.field.isEqual(previous, current);
        // The earlier text is worked out just for a changed field. A field that was empty before
        // may leave `original` blank too, so `changed` is what tells whether there was a change.
        // Whether a value is a number follows from its picture and not from the type of the field,
        // and the null check must come first because a line may have no picture.
        fields.push_back({.caption = line.caption,
                          .current = shown(current),
                          .original = changed ? shown(previous) : QString{},
                          .changed = changed,
                          .isNumber = line.picture && Picture{line.picture}.kind() == Picture::Kind::Number});
        // Keeps the whole current text with its line breaks, which `current` has lost along with
        // all that follows the 120th character. The earlier memo is not kept in full. `back()` is
        // the entry pushed just above, so this has to stay after the push.
        if (line.field.type.kind == FieldType::Memo)
            fields.back().memo = toText(line.field.get(current));
    }
    return fields;
}

// The counterpart of `InspectRecord` for one value that need not come from a row, such as one read
// out of a single-field audit row. The text is not shortened here.
QString inspectedText(const Table& table, const Field& field, const Value& value) {
    const auto lines = linesOf(table);
    // The search goes by the field's name and not by its address, and is limited to the lines of
    // this table, since names such as CEP and BAIRRO occur in more than one register with entries
    // of their own.
    const auto line = std::ranges::find(lines, field.name, [](const Line& line) { return line.field.name; });
    return line == lines.end() ? toText(value) : textOf(*line, value);
}

} // namespace varenso
