#include "bank/rules/cnab/arquivo.h"

namespace varenso::cnab {
namespace {

/// Per cent, both charged after the due date, which is the day that the banks ask for.
constexpr Decimal juros = 1, multa = 2;

enum TipoRegistro { HeaderArquivo = 0, HeaderLote = 1, Segmento = 3, TrailerLote = 5, TrailerArquivo = 9 };

/// A bank's records, without the bank, batch, type and sequence with which every one of them begins.
struct Layout {
    FixedRecord (*headerArquivo)(const Arquivo&);
    FixedRecord (*headerLote)(const Arquivo&);
    std::array<FixedRecord (*)(const Detalhe&), 3> segmentos;
    /// Given the batch and the number of its records, header and trailer included.
    FixedRecord (*trailerLote)(const Lote&, int registros);
    /// Given the number of batches and of the file's records, trailer included.
    FixedRecord (*trailerArquivo)(int lotes, int registros);
};

/// One batch for each landlord, between the file's header and trailer.
QByteArray cnab240(const Arquivo& arquivo, const Layout& layout) {
    Linhas linhas{sinaisComuns};
    int registros = 0, lotes = 0;
    const auto add = [&](int lote, TipoRegistro tipo, FixedRecord record) {
        linhas.add(record.literal(1, 3, arquivo.convenio.banco).digits(4, 7, lote).digits(8, 8, tipo));
        ++registros;
    };

    add(0, HeaderArquivo, layout.headerArquivo(arquivo));
    for (const Lote& lote : arquivo.lotes) {
        ++lotes;
        int segmentos = 0;
        add(lotes, HeaderLote, layout.headerLote(arquivo).digits(184, 191, lotes));
        forEachDetalhe(arquivo, lote, [&](const Detalhe& d) {
            for (const auto layoutOf : layout.segmentos)
                add(lotes, Segmento, layoutOf(d).digits(9, 13, ++segmentos));
        });
        add(lotes, TrailerLote, layout.trailerLote(lote, segmentos + 2));
    }
    add(9999, TrailerArquivo, layout.trailerArquivo(lotes, registros + 1));
    return linhas.bytes();
}

// What the banks have in common.

/// The agency as the holder of the agreement: the type of its inscription at `tipo`, the number after it up
/// to `ate`, and its name in the 30 places from `nome`.
FixedRecord empresa(FixedRecord record, const Empresa& empresa, int tipo, int ate, int nome) {
    return record.digits(tipo, tipo, tipoInscricao(empresa.cnpj))
        .digits(tipo + 1, ate, empresa.cnpj)
        .text(nome, nome + 29, empresa.nome);
}

FixedRecord headerArquivo(const Arquivo& a, const char* nomeBanco) {
    return FixedRecord{240}
        .text(103, 132, nomeBanco)
        .blanks(133, 142)
        .literal(143, 143, "1")
        .date(144, 151, a.data)
        .digits(158, 163, a.numero);
}

FixedRecord headerLote(const Arquivo& a) {
    return empresa(FixedRecord{240}, a.empresa, 18, 33, 74)
        .literal(9, 9, "R")
        .literal(10, 11, "01")
        .blanks(12, 13)
        .blanks(17, 17)
        .blanks(34, 53)
        .blanks(104, 183)
        .date(192, 199, a.data);
}

/// Part of a request to register a slip.
FixedRecord segmento(const char* letra) {
    return FixedRecord{240}.literal(14, 14, letra).blanks(15, 15).literal(16, 17, "01");
}

FixedRecord segmentoP(const Detalhe& d) {
    return segmento("P")
        .date(78, 85, d.cobranca.data_vencim)
        .cents(86, 100, d.cobranca.valor_recibo)
        .zeros(101, 105)
        .blanks(106, 106)
        .literal(107, 108, "17")
        .literal(109, 109, "N")
        .date(110, 117, d.emissao)
        .literal(118, 118, "2")
        .date(119, 126, d.cobranca.data_vencim)
        .cents(127, 141, juros)
        .zeros(142, 195)
        .digits(196, 200, d.pagador.codigoimov)
        .blanks(201, 220);
}

FixedRecord segmentoQ(const Detalhe& d) {
    return segmento("Q")
        .digits(18, 18, tipoInscricao(d.pagador.cgccpf))
        .digits(19, 33, d.pagador.cgccpf)
        .text(34, 73, d.nomePagador())
        .text(74, 113, d.pagador.endereco)
        .digits(129, 136, d.pagador.cep)
        .text(137, 151, d.pagador.cidade)
        .text(152, 153, d.pagador.estado)
        .zeros(210, 212);
}

/// The landlord as the slip's drawer, whom the banks ask for only when a third party issued the title. They
/// refuse a drawer without a CPF or CNPJ that the numeric field takes, or one whose check digits are wrong,
/// so such a landlord is left out, with zeros and blanks where the drawer goes.
FixedRecord sacador(FixedRecord record, const Locador& locador) {
    if (!numerica(locador.cgccpf))
        return record.zeros(154, 169).blanks(170, 209);
    return record.digits(154, 154, tipoInscricao(locador.cgccpf))
        .digits(155, 169, locador.cgccpf)
        .text(170, 209, locador.nomelocado);
}

FixedRecord segmentoR(const Detalhe& d) {
    return segmento("R")
        .zeros(18, 41)
        .literal(66, 66, "2")
        .date(67, 74, d.cobranca.data_vencim)
        .cents(75, 89, multa)
        .blanks(90, 179);
}

FixedRecord trailerLote(int registros) {
    return FixedRecord{240}.blanks(9, 17).digits(18, 23, registros);
}

FixedRecord trailerArquivo(int lotes, int registros) {
    return FixedRecord{240}.blanks(9, 17).digits(18, 23, lotes).digits(24, 29, registros);
}

// 033

FixedRecord headerArquivo033(const Arquivo& a) {
    return empresa(headerArquivo(a, "BANCO SANTANDER"), a.empresa, 17, 32, 73)
        .blanks(9, 16)
        .digits(33, 47, a.codigoTransmissao)
        .blanks(48, 72)
        .blanks(152, 157)
        .literal(164, 166, "040")
        .blanks(167, 240);
}

FixedRecord headerLote033(const Arquivo& a) {
    return headerLote(a)
        .literal(14, 16, "030")
        .digits(54, 68, a.codigoTransmissao)
        .blanks(69, 73)
        .blanks(200, 240);
}

FixedRecord segmentoP033(const Detalhe& d) {
    const QString numero = d.cobranca.nossonumero.left(12), dv = d.cobranca.nossonumero.mid(13);
    return segmentoP(d)
        .digits(18, 21, d.convenio.agencia)
        .digits(22, 22, d.convenio.agenciaDv)
        .digits(23, 31, d.convenio.conta)
        .digits(32, 32, d.convenio.contaDv)
        .digits(33, 41, d.convenio.conta)
        .digits(42, 42, d.convenio.contaDv)
        .blanks(43, 44)
        .digits(45, 56, numero)
        .text(57, 57, dv)
        .literal(58, 60, "511")
        .blanks(61, 62)
        .digits(63, 74, numero)
        .text(75, 75, dv)
        .blanks(76, 77)
        .zeros(221, 223)
        .literal(224, 227, "1027")
        .zeros(228, 229)
        .blanks(230, 240);
}

FixedRecord segmentoQ033(const Detalhe& d) {
    return sacador(segmentoQ(d).text(114, 128, d.pagador.bairro).zeros(213, 221).blanks(222, 240), d.locador);
}

FixedRecord segmentoR033(const Detalhe& d) {
    return segmentoR(d).blanks(42, 65).blanks(180, 240);
}

FixedRecord trailerLote033(const Lote&, int registros) {
    return trailerLote(registros).blanks(24, 240);
}

FixedRecord trailerArquivo033(int lotes, int registros) {
    return trailerArquivo(lotes, registros).blanks(30, 240);
}

// 756

/// The checking account, which is not the client code of the slips.
FixedRecord conta756(FixedRecord record, const Convenio& convenio, int primeira) {
    const auto [numero, dv] = contaCorrenteSicoob(convenio);
    return record.digits(primeira, primeira + 4, convenio.agencia)
        .digits(primeira + 5, primeira + 5, convenio.agenciaDv)
        .digits(primeira + 6, primeira + 17, numero)
        .digits(primeira + 18, primeira + 18, dv);
}

FixedRecord headerArquivo756(const Arquivo& a) {
    return conta756(empresa(headerArquivo(a, "SICOOB"), a.empresa, 18, 32, 73), a.convenio, 53)
        .blanks(9, 17)
        .blanks(33, 52)
        .zeros(72, 72)
        .literal(152, 157, a.hora.toString("HHmmss"))
        .literal(164, 166, "081")
        .zeros(167, 171)
        .blanks(172, 240);
}

FixedRecord headerLote756(const Arquivo& a) {
    return conta756(headerLote(a), a.convenio, 54)
        .literal(14, 16, "040")
        .blanks(73, 73)
        .zeros(200, 207)
        .blanks(208, 240);
}

FixedRecord segmentoP756(const Detalhe& d) {
    return conta756(segmentoP(d), d.convenio, 18)
        .blanks(37, 37)
        .digits(38, 47, d.cobranca.nossonumero)
        .literal(48, 49, "01")
        .digits(50, 51, modalidadeSicoob(d.convenio)) // as the slip's bar code carries it
        .literal(52, 52, "4")
        .blanks(53, 57)
        .text(58, 58, d.convenio.carteira)
        .zeros(59, 59)
        .blanks(60, 60)
        .literal(61, 62, "22")
        .text(63, 77, d.cobranca.nossonumero)
        .literal(221, 221, "3")
        .zeros(222, 224)
        .blanks(225, 227)
        .literal(228, 229, "09")
        .zeros(230, 239)
        .blanks(240, 240);
}

FixedRecord segmentoQ756(const Detalhe& d) {
    // No correspondent bank at 213-232.
    return sacador(segmentoQ(d).text(114, 128, d.pagador.bairro).blanks(213, 240), d.locador);
}

FixedRecord segmentoR756(const Detalhe& d) {
    return segmentoR(d)
        .zeros(42, 65)
        .blanks(180, 199)
        .zeros(200, 215)
        .blanks(216, 216)
        .zeros(217, 228)
        .blanks(229, 230)
        .zeros(231, 231)
        .blanks(232, 240);
}

/// With the count and sum of the simple collection's slips, and none of the other kinds.
FixedRecord trailerLote756(const Lote& lote, int registros) {
    return trailerLote(registros)
        .digits(24, 29, static_cast<std::int64_t>(lote.titulos.size()))
        .cents(30, 46, totalDe(lote))
        .zeros(47, 115)
        .blanks(116, 240);
}

FixedRecord trailerArquivo756(int lotes, int registros) {
    return trailerArquivo(lotes, registros).zeros(30, 35).blanks(36, 240);
}

} // namespace

QByteArray remessa033(const Arquivo& arquivo) {
    if (soZeros(arquivo.codigoTransmissao))
        throw Error::refusal(
            "Falta o código de transmissão que o Santander forneceu à administradora.|Digite-o "
            "em \"Código de transmissão:\", nesta janela.",
            "Interrupção");
    return cnab240(arquivo, {headerArquivo033,
                             headerLote033,
                             {segmentoP033, segmentoQ033, segmentoR033},
                             trailerLote033,
                             trailerArquivo033});
}

QByteArray remessa756(const Arquivo& arquivo) {
    return cnab240(arquivo, {headerArquivo756,
                             headerLote756,
                             {segmentoP756, segmentoQ756, segmentoR756},
                             trailerLote756,
                             trailerArquivo756});
}

} // namespace varenso::cnab
