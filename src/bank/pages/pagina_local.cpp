#include "bank/pages/pagina_local.h"

namespace varenso {
namespace {

constexpr int itensPorColuna = 4;

void instrucoes(Band& band, const Impresso& impresso) {
    for (int index = 0; const ItemDoBoleto& item : impresso.boleto.itens) {
        const auto [column, row] = std::div(index++, itensPorColuna);
        const double x = Ficha::indent + 66 * column, y = Ficha::instructionsTop + 3.6 + 3 * row;
        band.text({x, y, 32}, item.descricao, arial(8).whole());
        band.text({x + 33, y, 11}, item.referencia);
        band.field({x + 44.5, y, 18}, item.valor, valorDoItem);
    }
    band.paragraph({Ficha::indent, 41, 130, 17}, impresso.emissao.agencia.mensarecibosacado);
}

Band via(const Impresso& impresso) {
    const Usuario& agencia = impresso.emissao.agencia;
    Ficha ficha{impresso, {"Agência/Código Cedente", "Sacado", "@p#####.###p"}};
    ficha.wideBox(0, "Local de Pagamento", agencia.mensagem_1);
    ficha.wideBox(1, "Cedente", agencia.usuarioempresa);
    ficha.numeroDocumento(impresso.boleto.imovel, impresso.boleto.imovel);
    instrucoes(ficha.band, impresso);
    ficha.close();
    ficha.band.text({100, Ficha::bottom + 1}, "AUTENTICAÇÃO MECÂNICA", arial(5));
    return ficha.band;
}

} // namespace

void printPaginaLocal(Report& report, const Impresso& impresso) {
    static constexpr std::pair<double, const char*> vias[]{
        {0, "CLIENTE"}, {96, "FICHA DO CAIXA"}, {193, "FICHA DE COMPENSAÇÃO"}};

    Band page = report.band();
    const Band copy = via(impresso);
    for (const auto& [top, title] : vias) {
        page.insert({0, top}, copy);
        page.text({Ficha::right, top + Ficha::bottom + 1.2}, title, arial(9).bold().right());
    }
    for (const double y : {89, 185})
        cutLine(page, y, 186);
    page.barCode({182, 268, qrSide, qrSide}, impresso.pix);
    chavePix(page, 28, 279, impresso.emissao.agencia);
    report.printAt({}, page);
}

} // namespace varenso
