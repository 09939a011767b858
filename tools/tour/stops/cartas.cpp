#include "tour/tour.h"
#include "ui/report/report_output.h"

namespace varenso {

TEST_F(Tour, Cartas) {
    for (const QString command : {"AvisoDeDebito", "CartaDeCobranca"}) {
        session.remembered<PrinterSetup>().file = output("reports/" + command + ".pdf");
        open(command).choose("Dias De Atraso", "30").press("Sim").press("Mescla os Dados do Locatário");
        clerk.press("Imprimir").press("OK").press("Gravar").chooseFile(sandbox.path(command + ".rtf"));
        keepFile(command + ".rtf", readFile(sandbox.path(command + ".rtf")));
        photograph();

        clerk.press("Localiza e Troca").fill("Localizar", "aluguel").press("Localiza").press("Saída");
        clerk.press("Tabulação").fill("Posição", "40").press("Inclui").press("Cancela");
        clerk.press("Margens do parágrafo").press("Cancela").press("Saída");
    }
}

} // namespace varenso
