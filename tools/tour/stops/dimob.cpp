/*
 * Visits the sales windows and keeps the DIMOB export of 2026.
 */
#include "tour/tour.h"

namespace varenso {

TEST_F(Tour, Vendas) {
    open("Pesquisa_vendas").fill("Ano", "2026").press("F4 Altera").press("Cancela").press("Saída");
    open("Relat_intermediacao_vendas").fill("Ano-calendário", "2026").press("Sim").previewReport();
}

TEST_F(Tour, Dimob) {
    open("GeraDIMOB").fill("Ano-base", "2026").press("OK").fill("Caminho", sandbox.path("user")).press("OK");
    const QByteArray declaracao = readFile(sandbox.path("user/DIMOB.TXT"));
    // The newline ties each code to the start of a line, so the same letters inside a field don't
    // count.
    EXPECT_TRUE(declaracao.contains("\nR02") && declaracao.contains("\nR04"));
    keepFile("DIMOB.TXT", declaracao);
}

} // namespace varenso
