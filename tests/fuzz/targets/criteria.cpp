// What a query asks: either the texts of its filter and order, a line each, or the cells of its grid, a line
// for each row and a tab between fields. The first byte chooses the table and which of the two.

#include "base/error.h"
#include "core/dictionary.h"
#include "fuzz/target.h"
#include "listings/query/rules/filter_language.h"
#include "listings/query/rules/offered_tables.h"
#include "listings/query/rules/query_texts.h"

namespace varenso {
namespace {

const Table* const tables[] = {tableLabelled(u"IMOVEIS"), tableLabelled(u"LOCATARIO"),
                               tableLabelled(u"INADIMPLENTES"), tableLabelled(u"TAXAS")};

const QbeGrid& blankGrid(const Table& table) {
    static std::map<const Table*, QbeGrid> grids;
    if (!grids.contains(&table))
        grids.emplace(&table, newQuery(table));
    return grids.at(&table);
}

QbeTexts textsOfGrid(const Table& table, const QStringList& lines) {
    QbeGrid grid = blankGrid(table);
    grid.rows = static_cast<int>(std::clamp<qsizetype>(lines.size(), 1, mostQbeRows));
    for (int row = 0; row < grid.rows; ++row) {
        const QStringList cells = lines.value(row).split(u'\t');
        for (qsizetype i = 0; i < cells.size() && i < std::ssize(grid.fields()); ++i) {
            grid.fields()[i].criteria.at(row) = cells[i];
            grid.setMode(static_cast<int>(i + 1), row, i % 2 ? QbeMode::OnUp : QbeMode::On);
        }
    }
    QbeTexts texts;
    (void)BuildQueryFilter(grid, QbePurpose::Execution, texts);
    (void)BuildQueryOrder(grid, QbePurpose::Execution, texts);
    return texts;
}

} // namespace
} // namespace varenso

VARENSO_FUZZ_TARGET(criteria) {
    using namespace varenso;
    const int choice = fuzz::choose(input, 2 * std::ssize(tables));
    const Table& table = *tables[choice / 2];
    const QStringList lines = QString::fromUtf8(input).split(u'\n');
    const QbeTexts texts = choice % 2 ? textsOfGrid(table, lines) : QbeTexts{lines.value(0), lines.value(1)};
    try {
        const RowFilter filter = parseFilter(table, texts.filter);
        filter(*table.newRow());
    } catch (const Error&) {
        // Refused, as a clerk would see it.
    }
    try {
        parseOrder(table, texts.order);
    } catch (const Error&) {
    }
}
