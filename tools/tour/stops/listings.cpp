/*
 * Previews the client, tenant and property lists and the labels, and keeps the CSV exports. Label
 * commands ask for a format between their own window and the preview, so each chain picks one
 * first.
 */
#include "tour/tour.h"

namespace varenso {

TEST_F(Tour, Listagens) {
    for (const char* command : {"ListagemClientes", "ListagemLocatarios"})
        open(command).press("Sim").previewReport();
    open("ListagemImoveis").fill("Imóvel, de", "1").fill("Até", "25").press("Sim").previewReport();
    open("ClientesComImoveis").fill("Cliente, de", "1").fill("Até", "8").press("Sim").previewReport();
}

TEST_F(Tour, Etiquetas) {
    open("SelecionaEtiquetasRemetente").fill("Nº de Cópias", "20").press("Sim");
    // The format added here is only stored; the labels are previewed on "Carta".
    clerk.press("F2 Inclui").fill("Nome da Etiqueta", "Formulário contínuo, 1 coluna");
    clerk.fill("Tipo do Papel", "254 Definido").fill("Largura", "4").press("OK");
    clerk.click("Carta").press("Este").press("OK").previewReport();
    clerk.press("Não");

    for (const char* command : {"EtiquetasClientes", "EtiquetasLocatarios", "EtiquetasClientesAdicionais"})
        open(command).press("Sim").click("Carta").press("Este").press("OK").previewReport();

    // Ten rows of one-inch labels below a top margin of three quarters of an inch fit on A4, and no more.
    open("EtiquetasClientes").fill("Nº de Cópias", "3").press("Sim").press("F2 Inclui");
    clerk.fill("Nome da Etiqueta", "A4, 2 colunas de 10");
    clerk.fill("Tipo do Papel", "9   A4").fill("Largura da Etiqueta", "4").fill("Margem do Topo", "0,75");
    clerk.press("OK").click("A4, 2 colunas de 10").press("Este").press("OK").previewReport();
    keepReport("A4");
}

TEST_F(Tour, Exportacoes) {
    // A QString rather than a const char*, so that + can join the extension.
    for (const QString command : {"ExportaLocadores", "ExportaLocatarios", "ExportaImoveis"}) {
        const QString name = command + ".csv";
        // Shift+End extends the selection to the last field, so one press brings them all over.
        open(command).key(Qt::SHIFT | Qt::Key_End).press("Incluir ->").press("Formato").press("OK");
        clerk.tick("Inclui Cabeçalho com os Nomes dos Campos").press("OK").chooseFile(sandbox.path(name));
        keepFile(name, readFile(sandbox.path(name)));
    }
}

} // namespace varenso
