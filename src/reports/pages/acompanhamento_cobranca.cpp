/*
 * Prints an already filled cross-tab of charges as a grid, with a title that carries the period
 * and row headings that join each property's code to its address.
 */
#include "reports/pages/acompanhamento_cobranca.h"

#include "base/picture.h"
#include "core/lookups.h"
#include "reports/cross_tab/grid_pages.h"
#include "reports/pages/partes_de_cobranca.h"

namespace varenso {

void printGradeDeCobranca(Store& store, const GradeDeCobranca& grade, Report& report, Progress& progress) {
    const GridCaptions captions{
        .title = titleWithPeriod("Acompanhamento de Cobrança de:", grade.periodo, "a"),
        .rowHeading = "Nome do Imóvel",
        .rowTitle = [&](int imovel) {
            // The lambda holds the store by reference, so the captions must not outlive this call.
            return pictures::code.show(imovel) + u' ' + enderecoDoImovel(store, imovel);
        }};
    printGrid(tableOf(grade.valores, captions, grade.settings), grade.settings, report, progress);
}

} // namespace varenso
