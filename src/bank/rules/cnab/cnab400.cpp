#include "bank/rules/cnab/arquivo.h"
#include "base/text.h"

#include <algorithm>

namespace varenso::cnab {
namespace {

using Header = FixedRecord (*)(const Arquivo&);
using Detail = FixedRecord (*)(const Detalhe&);
using Trailer = FixedRecord (*)(const Arquivo&);

struct Leiaute {
    Header header;
    std::vector<Detail> details;
    Trailer trailer;
    QStringView sinais = sinaisComuns;
    bool fimDeArquivo = false;
};

/// One header, the records of every charge and one trailer, numbered throughout.
QByteArray cnab400(const Arquivo& arquivo, const Leiaute& leiaute) {
    Linhas linhas{leiaute.sinais};
    int sequencia = 0;
    const auto add = [&](FixedRecord record) { linhas.add(record.digits(395, 400, ++sequencia)); };

    add(leiaute.header(arquivo));
    for (const Lote& lote : arquivo.lotes)
        forEachDetalhe(arquivo, lote, [&](const Detalhe& d) {
            for (const Detail detail : leiaute.details)
                add(detail(d));
        });
    add(leiaute.trailer(arquivo));
    if (leiaute.fimDeArquivo)
        linhas.fimDeArquivo();
    return linhas.bytes();
}

// What the banks have in common.

FixedRecord header(const Arquivo& a, const char* servico, const char* nomeBanco) {
    return FixedRecord{400}
        .literal(1, 9, "01REMESSA")
        .text(10, 26, servico)
        .text(47, 76, a.empresa.nome)
        .literal(77, 79, a.convenio.banco)
        .text(80, 94, nomeBanco)
        .date(95, 100, a.data);
}

FixedRecord trailer(const Arquivo&) {
    return FixedRecord{400}.literal(1, 1, "9").blanks(2, 394);
}

/// Banco do Brasil's 00, "isento", for a payer without a CPF or CNPJ that its numeric field takes, with
/// zeros for the number, which it lets be any. The other banks of this record have no code for one, and
/// refuse such a title, which never reaches it.
int tipoInscricaoDoPagador(const Detalhe& d) {
    return numerica(d.pagador.cgccpf) ? tipoInscricao(d.pagador.cgccpf) : 0;
}

/// A request to register a slip, without interest, fine or discount.
FixedRecord entrada(const Detalhe& d, const char* tipoRegistro) {
    return FixedRecord{400}
        .literal(1, 1, tipoRegistro)
        .literal(109, 110, "01")
        .date(121, 126, d.cobranca.data_vencim)
        .cents(127, 139, d.cobranca.valor_recibo)
        .literal(150, 150, "N")
        .date(151, 156, d.emissao)
        .zeros(161, 218)
        .digits(219, 220, tipoInscricaoDoPagador(d))
        .digits(221, 234, numeroDaInscricao(d.pagador.cgccpf))
        .text(275, 314, d.pagador.endereco)
        .digits(327, 334, d.pagador.cep);
}

/// With landlord and property as the document's number.
FixedRecord entradaNumerada(const Detalhe& d, const char* tipoRegistro) {
    return entrada(d, tipoRegistro)
        .digits(111, 115, d.pagador.cliente)
        .digits(116, 120, d.pagador.codigoimov);
}

/// A tax number at 2-17, after the code of its type.
FixedRecord inscricao(FixedRecord record, const QString& cgccpf, int tipo) {
    return record.digits(2, 3, tipo).digits(4, 17, cgccpf);
}

/// The company's, which the manuals ask for there: the agency's, the holder of the agreement.
FixedRecord daEmpresa(FixedRecord record, const Detalhe& d) {
    return inscricao(std::move(record), d.empresa.cnpj, tipoInscricao(d.empresa.cnpj));
}

/// With the agency and the payer's whole address as well.
FixedRecord entradaCompleta(const Detalhe& d, const char* tipoRegistro) {
    return entradaNumerada(d, tipoRegistro)
        .digits(18, 21, d.convenio.agencia)
        .literal(140, 142, d.convenio.banco)
        .text(315, 326, d.pagador.bairro)
        .text(335, 349, d.pagador.cidade)
        .text(350, 351, d.pagador.estado);
}

/// The field that the bank hands back in its return file, where the property finds the charge again.
QString usoDaEmpresa(const Detalhe& d) {
    return zeroPadded(d.pagador.codigoimov, 5) + d.cobranca.nossonumero;
}

// 001

FixedRecord header001(const Arquivo& a) {
    return header(a, "01COBRANCA", "BANCODOBRASIL")
        .digits(27, 30, a.convenio.agencia)
        .digits(31, 31, a.convenio.agenciaDv)
        .digits(32, 39, a.convenio.conta)
        .digits(40, 40, a.convenio.contaDv)
        .zeros(41, 46)
        .digits(101, 107, a.numero)
        .blanks(108, 129)
        .digits(130, 136, a.convenio.numero)
        .blanks(137, 394);
}

/// The variation that the bank gives is typed after the portfolio: "17-019".
QString variacao001(const Convenio& convenio) {
    const QString variacao = convenio.carteira.section(u'-', 1).trimmed();
    if (soZeros(variacao))
        throw Error::refusal(
            QString{"Falta a variação da carteira %1, que o Banco do Brasil fornece e o arquivo remessa "
                    "leva.|Digite-a em \"Carteira nº\", no Cadastro de Usuário, depois da carteira e de um "
                    "traço: 17-019."}
                .arg(convenio.carteira.section(u'-', 0, 0).trimmed()),
            "Interrupção");
    return variacao;
}

/// The landlord as the slip's drawer, with name and tax number where the bank wants them; a landlord without
/// a CPF or CNPJ is only named, as a message. The field is of letters and digits, so a CNPJ with letters goes
/// as it is.
FixedRecord sacador001(FixedRecord record, const Locador& locador) {
    const QString cgccpf = bareTaxNumber(locador.cgccpf);
    const Inscricao inscricao = inscricaoDe(cgccpf);
    if (inscricao == Inscricao::Nenhuma || inscricao == Inscricao::Invalida)
        return record.blanks(88, 88).text(352, 391, locador.nomelocado);
    record.literal(88, 88, "A");
    if (tipoInscricao(cgccpf) == 2)
        return record.text(352, 372, locador.nomelocado)
            .blanks(373, 373)
            .literal(374, 377, "CNPJ")
            .digits(378, 391, cgccpf);
    return record.text(352, 376, locador.nomelocado)
        .blanks(377, 377)
        .literal(378, 380, "CPF")
        .digits(381, 391, cgccpf);
}

FixedRecord detail001(const Detalhe& d) {
    return sacador001(daEmpresa(entradaCompleta(d, "7"), d), d.locador)
        .digits(22, 22, d.convenio.agenciaDv)
        .digits(23, 30, d.convenio.conta)
        .digits(31, 31, d.convenio.contaDv)
        .digits(32, 38, d.convenio.numero)
        .text(39, 63, usoDaEmpresa(d))
        .text(64, 80, d.cobranca.nossonumero)
        .zeros(81, 84)
        .blanks(85, 87)
        .blanks(89, 91)
        .digits(92, 94, variacao001(d.convenio))
        .zeros(95, 101)
        .blanks(102, 106)
        .digits(107, 108, d.convenio.carteira.left(2)) // without the variation, as in the bar code
        .zeros(143, 146)
        .blanks(147, 147)
        .literal(148, 149, "05")
        .zeros(157, 160)
        .text(235, 271, d.nomePagador())
        .blanks(272, 274)
        .zeros(392, 393)
        .blanks(394, 394);
}

// 041. Numbers that a record leaves unused are blank, as the bank asks.

FixedRecord header041(const Arquivo& a) {
    return header(a, "", "BANRISUL")
        .digits(27, 30, a.convenio.agencia)
        .digits(31, 39, a.convenio.conta)
        .blanks(40, 46)
        .blanks(101, 394);
}

/// The bank's portfolios are one character each: "1" is simple collection.
QString carteira041(const Convenio& convenio) {
    const QString carteira = convenio.carteira.trimmed();
    if (carteira.size() != 1)
        throw Error{Fault::OutOfRange, QString{"Carteira %1 inválida para o Banrisul: informe o código de um "
                                               "caractere (1 = Cobrança Simples) no Cadastro de Usuário"}
                                           .arg(carteira)};
    return carteira;
}

/// 99, with zeros for the number, where the bank is given no CPF or CNPJ that its numeric field takes, which
/// it would otherwise refuse as invalid.
FixedRecord inscricao041(FixedRecord record, const QString& cgccpf) {
    return record.digits(219, 220, numerica(cgccpf) ? tipoInscricao(cgccpf) : 99)
        .digits(221, 234, numeroDaInscricao(cgccpf));
}

FixedRecord identificacao041(FixedRecord record, const Detalhe& d) {
    return record.literal(1, 1, "1")
        .blanks(2, 17)
        .digits(18, 21, d.convenio.agencia)
        .digits(22, 30, d.convenio.conta)
        .blanks(31, 37)
        .digits(63, 72, d.cobranca.nossonumero);
}

/// The document number, which "VIDE038050" at 111-120 sends to 38-50, and which the bank refuses when two
/// slips share it. The property leads it, where a return file finds it again.
QString seuNumero041(const Detalhe& d) {
    return zeroPadded(d.pagador.codigoimov, 5) + d.cobranca.data_vencim.toQDate().toString("ddMMyyyy");
}

FixedRecord detail041(const Detalhe& d) {
    return inscricao041(identificacao041(FixedRecord{400}, d), d.pagador.cgccpf)
        .text(38, 62, seuNumero041(d))
        .blanks(73, 107)
        .text(108, 108, carteira041(d.convenio))
        .literal(109, 110, "01")
        .literal(111, 120, "VIDE038050")
        .date(121, 126, d.cobranca.data_vencim)
        .cents(127, 139, d.cobranca.valor_recibo)
        .literal(140, 142, "041")
        .blanks(143, 147)
        .literal(148, 149, "08")
        .literal(150, 150, "N")
        .date(151, 156, d.emissao)
        .blanks(157, 218) // no instruction, interest, discount, tax or rebate
        .text(235, 269, d.nomePagador())
        .blanks(270, 274)
        .text(275, 314, d.pagador.endereco)
        .blanks(315, 326) // no fine
        .digits(327, 334, d.pagador.cep)
        .text(335, 349, d.pagador.cidade)
        .text(350, 351, d.pagador.estado)
        .blanks(352, 394); // no discount for early payment, no protest
}

/// The second record of a charge names the landlord.
FixedRecord sacador041(const Detalhe& d) {
    return inscricao041(identificacao041(FixedRecord{400}, d), d.locador.cgccpf)
        .blanks(38, 62)
        .blanks(73, 108)
        .literal(109, 110, "14")
        .blanks(111, 147)
        .literal(148, 149, "08")
        .blanks(150, 218)
        .text(235, 274, d.locador.nomelocado)
        .text(275, 314, d.locador.endereco)
        .blanks(315, 326)
        .digits(327, 334, d.locador.cep)
        .blanks(335, 394);
}

/// The bank checks the file against the sum of what it registers.
FixedRecord trailer041(const Arquivo& a) {
    Decimal total;
    for (const Lote& lote : a.lotes)
        total += totalDe(lote);
    return FixedRecord{400}.literal(1, 1, "9").blanks(2, 27).cents(28, 40, total).blanks(41, 394);
}

// 104

FixedRecord header104(const Arquivo& a) {
    return header(a, "01COBRANCA", "C ECON FEDERAL")
        .digits(27, 30, a.convenio.agencia)
        .digits(31, 36, a.convenio.conta) // the beneficiary's code, which the slips carry too
        .blanks(37, 46)
        .blanks(101, 389)
        .digits(390, 394, a.numero);
}

FixedRecord detail104(const Detalhe& d) {
    return daEmpresa(entradaCompleta(d, "1"), d)
        .digits(22, 27, d.convenio.conta)
        .literal(28, 28, "2")
        .zeros(29, 31)
        .text(32, 56, usoDaEmpresa(d))
        .digits(57, 73, d.cobranca.nossonumero.section('-', 0, 0))
        .blanks(74, 106)
        .literal(107, 108, "01")
        .zeros(143, 147)
        .literal(148, 149, "03")
        .zeros(157, 160)
        .text(235, 274, d.nomePagador())
        .zeros(352, 367)
        .text(368, 389, d.locador.nomelocado)
        .zeros(390, 393)
        .literal(394, 394, "1");
}

// 237

FixedRecord header237(const Arquivo& a) {
    return header(a, "01COBRANCA", "BRADESCO")
        .digits(27, 46, a.convenio.numero)
        .blanks(101, 108)
        .literal(109, 110, "MX")
        .digits(111, 117, a.numero)
        .blanks(118, 394);
}

FixedRecord detail237(const Detalhe& d) {
    const QString& numero = d.cobranca.nossonumero;
    return entradaNumerada(d, "1")
        .zeros(2, 6)
        .blanks(7, 7)
        .zeros(8, 19)
        .blanks(20, 20)
        .digits(21, 24, d.convenio.carteira.left(2)) // as in the bar code and the check digit
        .digits(25, 29, d.convenio.agencia)
        .digits(30, 36, d.convenio.conta)
        .digits(37, 37, d.convenio.contaDv)
        .text(38, 62, usoDaEmpresa(d))
        .zeros(63, 70)
        .digits(71, 81, numero.section('-', 0, 0))
        .text(82, 82, numero.mid(numero.indexOf('-') + 1))
        .zeros(83, 92)
        .literal(93, 93, "2")
        .literal(94, 94, "N")
        .blanks(95, 105)
        .zeros(106, 106)
        .blanks(107, 108)
        .zeros(140, 147)
        .literal(148, 149, "05")
        .zeros(157, 160)
        .text(235, 274, d.nomePagador())
        .literal(315, 326, "COBRANCA REG")
        .text(335, 394, d.locador.nomelocado);
}

// 341

FixedRecord header341(const Arquivo& a) {
    return header(a, "01COBRANCA", "BANCO ITAU SA")
        .digits(27, 30, a.convenio.agencia)
        .zeros(31, 32)
        .digits(33, 37, a.convenio.conta)
        .digits(38, 38, a.convenio.contaDv)
        .blanks(39, 46)
        .blanks(101, 394);
}

/// The bank reads 01 and 02 as the beneficiary's own CPF and CNPJ, 03 and 04 as the drawer's, which the
/// notaries ask for. A landlord without a CPF or CNPJ that the numeric field takes leaves the agency's there.
FixedRecord inscricao341(FixedRecord record, const Detalhe& d) {
    constexpr int sacadorItau = 2;
    if (!numerica(d.locador.cgccpf))
        return daEmpresa(std::move(record), d);
    return inscricao(std::move(record), d.locador.cgccpf, tipoInscricao(d.locador.cgccpf) + sacadorItau);
}

/// The slip number's digits, without its portfolio and check digit: "109/03210127-6" gives 03210127.
QString entreCarteiraEDv(const QString& nossoNumero) {
    return nossoNumero.section(u'/', 1).section(u'-', 0, 0);
}

FixedRecord detail341(const Detalhe& d) {
    return inscricao341(entradaCompleta(d, "1"), d)
        .zeros(22, 23)
        .digits(24, 28, d.convenio.conta)
        .digits(29, 29, d.convenio.contaDv)
        .blanks(30, 33)
        .zeros(34, 37)
        .text(38, 62, usoDaEmpresa(d))
        .digits(63, 70, entreCarteiraEDv(d.cobranca.nossonumero))
        .zeros(71, 83)
        .digits(84, 86, d.convenio.carteira)
        .blanks(87, 107)
        .literal(108, 108, "I")
        .zeros(143, 147)
        .literal(148, 149, "05")
        .literal(157, 158, "05")
        .literal(159, 160, "05")
        .text(235, 264, d.nomePagador())
        .blanks(265, 274)
        .text(352, 381, d.locador.nomelocado)
        .blanks(382, 385)
        .zeros(386, 393)
        .blanks(394, 394);
}

} // namespace

QByteArray remessa001(const Arquivo& arquivo) {
    variacao001(arquivo.convenio); // refused before any charge, being the agency's
    return cnab400(arquivo, {.header = header001, .details = {detail001}, .trailer = trailer});
}

QByteArray remessa041(const Arquivo& arquivo) {
    carteira041(arquivo.convenio); // refused before any charge, being the agency's
    return cnab400(arquivo, {.header = header041,
                             .details = {detail041, sacador041},
                             .trailer = trailer041,
                             .fimDeArquivo = true});
}

/// The bank takes no signs at all in its texts.
QByteArray remessa104(const Arquivo& arquivo) {
    return cnab400(arquivo, {.header = header104, .details = {detail104}, .trailer = trailer, .sinais = {}});
}

QByteArray remessa237(const Arquivo& arquivo) {
    return cnab400(arquivo,
                   {.header = header237, .details = {detail237}, .trailer = trailer, .fimDeArquivo = true});
}

RemessaBradesco::RemessaBradesco(const Convenio& convenio, std::int64_t numero) {
    Linhas linhas{sinaisComuns};
    linhas.add(header237({.convenio = convenio, .numero = numero}).digits(395, 400, 1));
    esperado_ = linhas.bytes().first(cabecalho);
}

bool RemessaBradesco::doNumero(QByteArrayView inicio) const {
    const auto campo = [](QByteArrayView linha, int primeira, int ultima) {
        return linha.sliced(primeira - 1, ultima - primeira + 1);
    };
    // The number, with the "MX" before it, ends the last of them.
    constexpr std::pair<int, int> campos[] = {{27, 46}, {77, 79}, {109, 117}};
    return inicio.size() >= cabecalho && std::ranges::all_of(campos, [&](const auto& posicoes) {
               const auto [primeira, ultima] = posicoes;
               return campo(inicio, primeira, ultima) == campo(esperado_, primeira, ultima);
           });
}

QByteArray remessa341(const Arquivo& arquivo) {
    return cnab400(arquivo, {.header = header341, .details = {detail341}, .trailer = trailer});
}

} // namespace varenso::cnab
