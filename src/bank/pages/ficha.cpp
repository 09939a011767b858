/*
 * Draws the grid, captions and values that the plain-paper slips share into a band, which each
 * layout then completes and places on its page. The constructor does the common part: the rules
 * first, then the document's boxes, the right column, the teller's amounts and the payer. Some
 * boxes get a caption and no value there, and the layout fills them through the public methods at
 * the same coordinates. The layout must also call `close`, since the constructor draws no bottom
 * rule.
 */
#include "bank/pages/ficha.h"

#include "base/tax_number.h"

namespace varenso {
namespace {

// Both are measured from the rule above the row: a value in row 2 starts at 2 * 6 + 2.7 = 14.7.
constexpr double captionDrop = 0.1, valueDrop = 2.7;
// Five boxes of 7 mm fill exactly the 35 mm from `instructionsTop` to `payerTop`, so none of the
// three can change alone.
constexpr double tellersBoxHeight = 7;

TextStyle captionStyle() {
    return arial(7);
}

} // namespace

Ficha::Ficha(const Impresso& impresso, const Terms& terms) : carteira_{terms.carteira} {
    const CriteriosBoletos& criterios = impresso.emissao.criterios;
    const Boleto& boleto = impresso.boleto;
    rules();

    box(2, indent, 20.5, "Data Documento", criterios.dataDocumento.toString());
    box(2, 28.5, 42, "Nº Documento");
    box(2, 77, 15, "Esp. Doc.");
    box(2, 78, 14, {}, criterios.especieDoc);
    box(2, 94.5, 10, "Aceite");
    box(2, 106.5, 30, "Data Processamento", criterios.dataDocumento.toString());

    box(3, indent, 24, "Uso Banco");
    // The right edge stays at 50.5, just short of the rule at 51, wherever the box starts: 16.5 mm
    // wide from 34, 11.5 from 39.
    box(3, carteira_, 50.5 - carteira_, "Carteira");
    box(3, 52.5, 14, "Espécie", "R$");
    box(3, 68.5, 30, "Quantidade");
    band.text({105, 3 * rowHeight + 1}, "x", arial(10).centred());
    box(3, 108, 28, "Valor");

    columnBox(0, "Vencimento", boleto.vencimento.toString());
    // This value and the next stay empty for `dadosDoBanco` to write; a layout that skips that
    // call leaves them blank.
    columnBox(1, terms.agenciaCedente, {});
    columnBox(2, "Nosso Número", {});
    columnBox(3, "(=) Valor do Documento", pictures::money.show(boleto.total));

    band.text({indent, instructionsTop + 0.4}, "Instruções", captionStyle());
    tellersBoxes();
    payer(boleto, terms);
}

void Ficha::box(int row, double x, double width, const QString& caption, const QString& value,
                const TextStyle& style) {
    band.text({x, row * rowHeight + captionDrop, width}, caption, captionStyle());
    band.text({x, row * rowHeight + valueDrop, width}, value, style);
}

// The name gives up 43 mm to the tax number even when there is none. Of a width of 130.5 the name
// gets 86 mm, and the number runs from 93.5 to 136.5.
void Ficha::beneficiario(int row, const QString& caption, const Usuario& agencia, double width) {
    constexpr double cnpjWidth = 43;
    box(row, indent, width - cnpjWidth - inset, caption, agencia.usuarioempresa, arial(8).whole());
    if (!agencia.usuariocgc.trimmed().isEmpty())
        box(row, indent + width - cnpjWidth, cnpjWidth, {},
            "CNPJ/CPF: " + formattedTaxNumber(agencia.usuariocgc), arial(8).whole());
}

void Ficha::wideBox(int row, const QString& caption, const QString& value) {
    box(row, indent, column - indent - inset, caption, value);
}

void Ficha::numeroDocumento(int first, int second) {
    band.text({28.5, 2 * rowHeight + valueDrop, 12}, QString::number(first), arial(8).right());
    band.text({42, 2 * rowHeight + valueDrop, 12}, QString::number(second), arial(8).right());
}

void Ficha::dadosDoBanco(const Impresso& impresso) {
    columnValue(1, impresso.codigo.agenciaCedente);
    columnValue(2, impresso.codigo.nossoNumero);
    box(3, carteira_, 50.5 - carteira_, {}, impresso.codigo.carteira);
}

// `end` is a position, not a length: a slip with a PIX code stops at 153, where the box round the
// code takes over.
void Ficha::close(double end) {
    band.line({left, bottom, end - left});
}

void Ficha::rules() {
    // The shading of the due date and the amount goes first, so that rules and texts come on top
    // of it.
    for (const double shaded : {0.0, 3 * rowHeight})
        band.fill({column, shaded, right - column, rowHeight}, ink::mist);
    band.line({left, 0, right - left}, {.width = 0.4});
    for (const double y : {rowHeight, 2 * rowHeight, 3 * rowHeight, instructionsTop, payerTop})
        band.line({left, y, right - left});
    band.line({left, 0, 0, bottom});
    band.line({column, 0, 0, payerTop});
    band.line({right, 0, 0, bottom});
    for (const int x : {27, 72, 93, 105})
        band.line({x, 2 * rowHeight, 0, rowHeight});
    for (const int x : {31, 51, 67})
        band.line({x, 3 * rowHeight, 0, rowHeight});
    // Quantity times value: the "x" stands in a gap of their rule.
    band.line({105, 3 * rowHeight, 0, 1.6});
    // The stub above ends at 19.6 and this one starts at 23, which leaves 3.4 mm open for the "x".
    band.line({105, instructionsTop - 1, 0, 1});
}

void Ficha::columnBox(int row, const QString& caption, const QString& value, const TextStyle& style) {
    box(row, column + inset, right - column - 2 * inset, caption);
    columnValue(row, value, style);
}

void Ficha::columnValue(int row, const QString& value, const TextStyle& style) {
    band.text({column + inset, row * rowHeight + valueDrop, right - column - 2 * inset}, value,
              style.right().whole());
}

void Ficha::tellersBoxes() {
    double y = instructionsTop;
    for (const char* caption : {"(-) Desconto/Abatimento", "(-) Outras Deduções", "(+) Mora/Multa",
                                "(+) Outros Acréscimos", "(=) Valor Cobrado"}) {
        band.text({column + inset, y + captionDrop}, caption, captionStyle());
        // The steps to 31, 38, 45 and 52 each get a rule; the fifth reaches 59, where `rules` has
        // already drawn one.
        y += tellersBoxHeight;
        if (y < payerTop)
            band.line({column, y, right - column});
    }
}

/// The landlord, whose rent it is, stands behind the agency as the drawer.
void Ficha::payer(const Boleto& boleto, const Terms& terms) {
    constexpr double x = 17;
    const Locatario& locatario = boleto.locatario;
    // Five lines, 3 mm apart: line(0) starts at 59.3 and line(4) at 71.3, above the bottom rule at
    // 75.
    const auto line = [](int number) { return payerTop + 0.3 + 3 * number; };
    band.text({indent, line(0) + 0.3}, terms.pagador, captionStyle());
    band.text({x, line(0), 95}, locatario.nomelocata);
    band.text({x, line(1), 95}, locatario.endereco);
    band.text({x, line(2), 37}, locatario.bairro);
    band.text({56, line(2), 39}, locatario.cidade);
    band.text({97, line(2)}, locatario.estado);
    band.text({x, line(3)}, "CNPJ/CPF:");
    band.text({33, line(3), 32}, locatario.cgccpf);
    // A postcode of 0 counts as none, and its place stays blank.
    if (locatario.cep != 0)
        band.field({67, line(3)}, locatario.cep, terms.cep);
    band.text({indent, line(4) + 0.5}, "Sacador/Avalista", captionStyle());
    band.text({26, line(4), 50}, boleto.locador.nomelocado, arial(8).whole());
    if (!boleto.locador.cgccpf.trimmed().isEmpty())
        band.text({77, line(4), 35}, "CNPJ/CPF: " + formattedTaxNumber(boleto.locador.cgccpf),
                  arial(8).whole());
    band.text({114, line(4) + 0.5}, "Cód. Baixa", captionStyle());
}

void cutLine(Band& band, double y, double end) {
    band.line({Ficha::left, y, end - Ficha::left}, {.color = ink::grey, .dashed = true});
}

void chavePix(Band& band, double x, double y, const Usuario& agencia) {
    band.text({x, y}, "CHAVE PIX:", arial(8).bold());
    band.text({x + 19, y, 130}, agencia.chave_pix, arial(8).bold().whole());
}

} // namespace varenso
