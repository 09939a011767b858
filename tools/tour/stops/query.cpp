/*
 * Builds a grouped query on the ledger, saves it once as a view and once as a report, then opens
 * both through the query tool. The saved names matter, since the stop finds each query by a part
 * of its name.
 */
#include "core/tables/ledger.h"
#include "listings/query/rules/offered_tables.h"
#include "listings/query/rules/saved_queries.h"
#include "tour/tour.h"

namespace varenso {
namespace {

/// The payments of the year by landlord, with their sums.
QbeGrid paymentsByLandlord() {
    QbeGrid grid = newQuery(BAL::table);
    grid.rows = 2;
    int place = 0;
    // Swaps the named column into the next place, so the one it displaces moves to the old place
    // and none is lost. The label must exist and be brought only once. The explicit reference
    // return lets callers set criteria on the grid's own column rather than on a copy.
    const auto bring = [&](const char* label, QbeMode first, QbeMode second = QbeMode::Off) -> QbeColumn& {
        QbeColumn& column = grid.fields()[place++];
        std::swap(column, *std::ranges::find(grid.columns, QString{label}, &QbeColumn::name));
        column.modes = {first, second};
        return column;
    };
    // The break in the second row groups by landlord, which gives the count and the sum below
    // their subtotals.
    bring("BAL:CODIGOCLIENTE", QbeMode::OnUp, QbeMode::OnBreak).criteria[0] = "<= 4";
    bring("BAL:DATARECEITA", QbeMode::OnUp).criteria[0] = ">= '01/09/2026'";
    bring("BAL:DESCRICAO", QbeMode::On, QbeMode::OnCount);
    bring("BAL:PERIODO", QbeMode::On);
    bring("BAL:VALOR", QbeMode::On, QbeMode::OnSum).criteria[0] = "> 0";
    return grid;
}

} // namespace

TEST_F(Tour, QbeConsulta) {
    QbeGrid grid = paymentsByLandlord();
    SaveQbeQuery("Lançamentos por locador", grid);
    grid.action = QbeAction::Report;
    SaveQbeQuery("Relatório de lançamentos", grid);

    open("QbeConsulta").press("Abre QBE gravada").click("por locador").press("Ok");
    photograph("QbeConsulta");
    clerk.press("Vê fonte").press("Saída").key(Qt::Key_F1).press("Saída");
    clerk.press("Opções").tab("Côr do Relatório").press("...").press("Cancela").press("Cancela");
    clerk.press("Executa").type("2").press("OK");

    clerk.press("Abre QBE gravada").click("Relatório de").press("Ok").press("Executa");
    clerk.press("Salta para a página").press("OK").key(Qt::ALT | Qt::Key_V).key(Qt::Key_8);
    clerk.fill("horizontal", "3").fill("Vertical", "2").press("OK");
    clerk.press("Imprime o relatório").fill("Cópias", "2").tick("Colagem").press("Começa a imprimir");

    // The added line makes the new query count as modified, so leaving it brings up the question.
    clerk.press("Cria nova QBE").press("Inclui linha").press("Saida");
    photograph("AskSaveQbe");
    clerk.answer("Você fez modificações em nova consulta.", "Não");
}

} // namespace varenso
