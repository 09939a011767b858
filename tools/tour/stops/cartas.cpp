/*
 * Takes two letter commands from preview to PDF and RTF, passing through the editor's dialogs,
 * then queries the work table. The query has to follow the letters, since they fill the table it
 * reads.
 */
#include "core/tables/work.h"
#include "listings/query/rules/offered_tables.h"
#include "listings/query/rules/saved_queries.h"
#include "tour/tour.h"
#include "ui/report/report_output.h"

namespace varenso {

TEST_F(Tour, Cartas) {
    for (const QString command : {"AvisoDeDebito", "CartaDeCobranca"}) {
        // The file is set before the command opens, under a name for each letter, so that the
        // second PDF doesn't replace the first.
        session.remembered<PrinterSetup>().file = output("reports/" + command + ".pdf");
        open(command).choose("Dias De Atraso", "30").press("Sim").press("Mescla os Dados do Locatário");
        clerk.press("Imprimir").press("OK").press("Gravar").chooseFile(sandbox.path(command + ".rtf"));
        keepFile(command + ".rtf", readFile(sandbox.path(command + ".rtf")));
        photograph();

        clerk.press("Localiza e Troca").fill("Localizar", "aluguel").press("Localiza").press("Saída");
        clerk.press("Tabulação").fill("Posição", "40").press("Inclui").press("Cancela");
        clerk.press("Margens do parágrafo").press("Cancela").press("Saída");
    }

    // The letters leave the workstation's work table, a row for each unpaid slip, for the query tool.
    QbeGrid grid = newQuery(WOR_2::table);
    // The columns are bound by reference, so the modes land in the grid that is saved below;
    // first(6) needs at least six fields.
    for (QbeColumn& column : grid.fields().first(6))
        column.modes[0] = QbeMode::On;
    SaveQbeQuery("Cartas de cobrança", grid);
    photographsWindows = false;
    open("QbeConsulta").press("Abre QBE gravada").click("Cartas").press("Ok").press("Executa");
    photograph("QbeVisao.WORK_2");
    clerk.press("OK").press("Saida");
}

} // namespace varenso
