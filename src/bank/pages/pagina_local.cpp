/*
 * Lays out one page with three copies of a slip, one below the other, and the PIX code at the
 * foot. Each copy is a `Ficha` that `via` fills and closes, then hands over as a band for the page
 * to insert. The bank's own codes stay blank, for `dadosDoBanco` is not called.
 */
#include "bank/pages/pagina_local.h"

namespace varenso {
namespace {

constexpr int itensPorColuna = 4;

/// Four lines on the left and four on the right. `shift` moves them, as the teller's copy has them.
void instrucoes(Band& band, const Impresso& impresso, QPointF shift) {
    for (int index = 0; const ItemDoBoleto& item : impresso.boleto.itens) {
        // The sixth item has index 5 and goes to column 1, row 1: x is 70 and y is 30.6 before the
        // shift.
        const auto [column, row] = std::div(index++, itensPorColuna);
        const double x = 7 + 63 * column + shift.x(), y = Ficha::instructionsTop + 3.6 + 3 * row + shift.y();
        band.text({x, y, 31}, item.descricao, arial(8).whole());
        band.text({x + 32, y, 10}, item.referencia);
        band.field({x + 42, y, 18}, item.valor, valorDoItem);
    }
    band.paragraph({Ficha::indent, 41, 130, 17}, impresso.emissao.agencia.mensarecibosacado);
}

Band via(const Impresso& impresso, QPointF shift) {
    const Usuario& agencia = impresso.emissao.agencia;
    Ficha ficha{impresso, {"Agência/Código Cedente", "Sacado", "@p#####.###p", 39}};
    ficha.wideBox(0, "Local de Pagamento", agencia.mensagem_1);
    ficha.beneficiario(1, "Cedente", agencia, Ficha::column - Ficha::indent - Ficha::inset);
    ficha.numeroDocumento(impresso.boleto.imovel, impresso.boleto.imovel);
    instrucoes(ficha.band, impresso, shift);
    ficha.close();
    ficha.band.text({100, Ficha::bottom + 1}, "AUTENTICAÇÃO MECÂNICA", arial(5));
    return ficha.band;
}

} // namespace

void printPaginaLocal(Report& report, const Impresso& impresso) {
    static constexpr struct {
        double top;
        const char* title;
        QPointF shift;
    } vias[]{{0, "CLIENTE", {}}, {96, "FICHA DO CAIXA", {-1, 1}}, {193, "FICHA DE COMPENSAÇÃO", {}}};

    Band page = report.band();
    for (const auto& [top, title, shift] : vias) {
        page.insert({0, top}, via(impresso, shift));
        page.text({Ficha::right, top + Ficha::bottom + 1.2}, title, arial(9).bold().right());
    }
    // Each cut falls between a title and the next copy: the first title is at 76.2, the cut at 89
    // and the second copy at 96.
    for (const double y : {89, 185})
        cutLine(page, y, 186);
    // Starts 4 mm beyond the frame's right edge, clear of the third copy.
    page.barCode({182, 268, qrSide, qrSide}, impresso.pix);
    chavePix(page, 28, 279, impresso.emissao.agencia);
    report.printAt({}, page);
}

} // namespace varenso
