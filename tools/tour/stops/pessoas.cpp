#include "support/word_processor.h"
#include "tour/tour.h"

namespace varenso {

TEST_F(Tour, Locadores) {
    open("PesquisaLocadores").tab("2-Código").type("2\n");
    clerk.press("Shift+F4 Altera").press("Cancela");
    clerk.press("F4 Altera").press("Cancela");
    // A landlord's delete says first what goes with it.
    clerk.press("F6 Exclui").answer("Serão excluídos também", "Cancelar").tab("1-Nome").press("Saída");
}

TEST_F(Tour, Locatarios) {
    open("PesquisaLocatarios").press("F4 Altera").press("Cancela");
    // The thumb stands for names: dropped halfway down, it shows those halfway through the alphabet.
    photograph();
    const QString first = clerk.highlighted();
    clerk.dragThumb(50);
    EXPECT_NE(clerk.highlighted(), first);
    photograph("PesquisaLocatarios.polegar");
    clerk.press("Saída");
}

TEST_F(Tour, CadastrosFinanceiros) {
    for (const char* command :
         {"PesquisaBancos", "PesquisaFavorecidos", "PesquisaPlanoContas", "PesquisaTaxas"})
        open(command).key(Qt::Key_Down).press("F4 Altera").press("Cancela").press("Saída");
    // The fee bands are one record, which a second insert is told of.
    open("PesquisaTaxas").press("F2 Inclui").press("Sim").press("Saída");
}

TEST_F(Tour, Contratos) {
    const WordProcessorDesk desk;
    const auto print = [&](const QString& command, const QString& model) {
        open(command).press("Contrato").press("Campos").press("Saída");
        clerk.fill("Contrato", "Contratos/" + model + ".DOC")
            .press("Sim")
            .answer("PREVISÃO", "Não")
            .press("Saída");
        keepFile("CONTRATO_" + model + ".pdf",
                 readFile(desk.printedFiles().value(desk.printedFiles().size() - 1)));
    };
    print("PesquisaLocatarios", "LOCACAO");
    print("PesquisaLocadores", "ADMINISTRACAO");
}

} // namespace varenso
