/*
 * Prints the year's brokered sales as a list of three-line bands, closed by a line of totals.
 * `Relat_intermediacao_vendas_1` sets the page header first, then prints a band for each sale it
 * reads and adds that sale to two running sums. Titles, sale bands and totals take their positions
 * from one set of `Place` constants, so a column moved there moves wherever it is printed. A
 * cancelled run goes through the same totals step before the cancellation reaches the caller.
 */
#include "tax/pages/relat_intermediacao_vendas.h"

#include "base/tax_number.h"
#include "base/text.h"
#include "core/tables/sales.h"
#include "print/heading.h"

namespace varenso {
namespace {

constexpr double padding = 1.2, lineStep = 3.7, threeLines = 3 * lineStep + 2 * padding;
constexpr Stroke hairline{0.15, ink::silver};

/// In millimetres.
struct Place {
    double x, width;

    /// Lines count from 0.
    constexpr BandArea on(int line) const { return {x, padding + line * lineStep, width}; }
};

// On the third line `cep` (78 to 93) and `municipio` (94 to 113) divide the width that `documento`
// (78 to 113) has on the lines above.
constexpr Place nome{1, 75}, documento{78, 35}, cep{78, 15}, municipio{94, 19}, contrato{115, 22},
    valor{138, 24}, comissao{164, 21};

/// A short number has lost its leading zeros.
QString documentoImpresso(const QString& typed) {
    const QString bare = bareTaxNumber(typed);
    // Nine characters get two zeros in front to make 11, and twelve get two to make 14. A longer
    // number is not cut.
    return formattedTaxNumber(bare.rightJustified(bare.size() <= 11 ? 11 : 14, u'0'));
}

Band cabecalho(const Report& report, int ano) {
    const TextStyle style = arial(8).bold();
    Band titles = report.band(threeLines);
    titles.setBackground(ink::mist);
    titles.rule(0);
    titles.text(nome.on(0), "Nome do Comprador", style);
    titles.text(documento.on(0), "CNPJ/CPF Comprador", style);
    titles.text(contrato.on(0), "Contrato", style);
    titles.text(nome.on(1), "Nome do Vendedor", style);
    titles.text(documento.on(1), "CNPJ/CPF Vendedor", style);
    titles.text(contrato.on(1), "Data Contrato", style);
    titles.text(nome.on(2), "Endereço do Imóvel", style);
    titles.text(cep.on(2), "CEP", style);
    titles.text(municipio.on(2), "Município/UF", style);
    titles.text(contrato.on(2), "Tipo do Imóvel", style);
    titles.text(valor.on(2), "Valor da Venda", style.right());
    titles.text(comissao.on(2), "Comissão", style.right());
    titles.rule(threeLines);

    Band header = headingBand(report, {"Listagem de Intermediação de Vendas de: " + zeroPadded(ano, 4)});
    // The titles go in at the height the header has before the insertion, so they follow the
    // heading instead of covering it.
    header.insert({0, header.height()}, titles);
    header.pad(0.5);
    return header;
}

Band detalhe(const Report& report, const Venda& venda) {
    const TextStyle left = arial(8).left().whole();
    Band band = report.band(threeLines);
    band.text(nome.on(0), venda.nome_comprador, left.bold());
    // `cgccpf` is the buyer's number and `cnpj_cpf` the seller's, which the names do not tell.
    band.text(documento.on(0), documentoImpresso(venda.cgccpf), left);
    band.text(contrato.on(0), venda.numero_contrato, left);
    band.field(valor.on(0), venda.valor_venda, pictures::money);
    band.field(comissao.on(0), venda.valor_comissao, pictures::money);
    band.text(nome.on(1), venda.nome_vendedor, left);
    band.text(documento.on(1), documentoImpresso(venda.cnpj_cpf), left);
    band.field(contrato.on(1), venda.data_contrato, pictures::date, left);
    band.text(nome.on(2), venda.endereco, left);
    band.field(cep.on(2), venda.cep, pictures::cep, left);
    // Code 71 in SP prints as "0071 SP".
    band.text(municipio.on(2), zeroPadded(venda.codigo_municipio, 4) + u' ' + venda.estado, left);
    // Any type other than "U", a blank one included, prints as Rural.
    band.text(contrato.on(2), venda.tipo_imovel == "U" ? "Urbano" : "Rural", left);
    band.rule(threeLines, hairline);
    return band;
}

void printTotais(Report& report, Decimal vendas, Decimal comissoes) {
    // A year without sales gets no totals line.
    if (report.isEmpty())
        return;
    const TextStyle style = arial(8).bold();
    const Picture total = "@n-17.`2";
    Band band = report.band();
    band.line({valor.x, 0, report.width() - valor.x});
    band.text(contrato.on(0), "TOTAIS>", style.right());
    band.field(valor.on(0), vendas, total, style);
    band.field(comissao.on(0), comissoes, total, style);
    report.print(band, KeepWith::Previous);
}

} // namespace

void Relat_intermediacao_vendas_1(Store& store, int ano, Report& report, Progress& progress) {
    report.setHeader(cabecalho(report, ano));
    // Declared outside the `try`, so that the handler can still print what was summed before the
    // cancellation.
    Decimal vendas, comissoes;
    try {
        for (const Venda& venda : progress.over(store.select(VEN::chave_01, ano))) {
            report.print(detalhe(report, venda));
            // Added after the print, so the sums hold only sales already handed to the report.
            vendas += venda.valor_venda;
            comissoes += venda.valor_comissao;
        }
    } catch (const Cancelled&) {
        // The user may ask to see the pages so far, which end with their own totals.
        printTotais(report, vendas, comissoes);
        throw;
    }
    printTotais(report, vendas, comissoes);
}

} // namespace varenso
