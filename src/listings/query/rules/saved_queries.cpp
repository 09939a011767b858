/*
 * Keeps query grids by name as rows of the program database. A column becomes a fixed run of
 * cells, and the grid's front column goes first with the action's name in it. Loading cuts the
 * cells back into such runs by position, so saving and loading must agree on cellsPerColumn and on
 * the order of insertion.
 */
#include "listings/query/rules/saved_queries.h"

#include "base/collation.h"
#include "core/opening.h"
#include "core/tables/support.h"
#include "listings/query/rules/offered_tables.h"

namespace varenso {
namespace {

/// A column is stored as a cell for each row that it may have, and then one for its combined mode.
constexpr int cellsPerColumn = mostQbeRows + 1;

Query<SavedQueryCell> cellsOf(Store& store, const QString& name) {
    return store.select<SavedQueryCell>().where(QBE::queryname == name);
}

void insertColumn(Store& store, const QString& name, const QbeGrid& grid, const QbeColumn& column) {
    for (int slot = 0; slot < cellsPerColumn; ++slot) {
        const bool isRow = slot < mostQbeRows;
        store.insert(SavedQueryCell{
            .queryname = name,
            .filename = grid.table->label(),
            .rows = grid.rows,
            .number = column.number,
            .name = column.name,
            .header = column.header,
            .picture = column.picture,
            .justify = column.justify,
            .filtertype = qToUnderlying(isRow ? column.modes.at(slot) : column.combined),
            .filtersource = isRow ? column.criteria.at(slot).left(QBE::filtersource.type.length()) : ""});
    }
}

QbeColumn columnFrom(std::span<const SavedQueryCell> cells) {
    // The description is repeated in each cell of the run, so the first will do. The last cell,
    // with the combined mode, is not read back.
    const SavedQueryCell& first = cells.front();
    QbeColumn column{first.number, first.name, first.header, first.picture, first.justify};
    for (int row = 0; row < mostQbeRows; ++row) {
        // Stored modes above OnBreak are brought down to it.
        column.modes.at(row) = std::min(static_cast<QbeMode>(cells[row].filtertype), QbeMode::OnBreak);
        column.criteria.at(row) = cells[row].filtersource;
    }
    return column;
}

} // namespace

std::vector<SavedQuery> savedQueries() {
    Store store{openProgramDatabase()};
    std::vector<SavedQuery> queries;
    QSet<QString> names;
    for (const SavedQueryCell& cell : store.select<SavedQueryCell>()) {
        // Every cell carries the name, so only the first one of each query adds an entry.
        if (!names.contains(cell.queryname))
            queries.push_back({cell.queryname, cell.filename});
        names.insert(cell.queryname);
    }
    std::ranges::stable_sort(
        queries, [](const QString& a, const QString& b) { return collate(a, b) < 0; }, &SavedQuery::name);
    return queries;
}

void SaveQbeQuery(const QString& name, const QbeGrid& grid) {
    // A copy, so that writing the action's name over its first criterion leaves the caller's grid
    // alone.
    QbeColumn first = grid.columns.front();
    first.criteria.front() =
        qbeActionNames[qToUnderlying(grid.action == QbeAction::Delete ? QbeAction::View : grid.action)];

    Store store{openProgramDatabase()};
    Transaction transaction{store};
    cellsOf(store, name).remove();
    insertColumn(store, name, grid, first);
    for (const QbeColumn& column : grid.fields())
        insertColumn(store, name, grid, column);
    transaction.commit();
}

std::optional<QbeGrid> LoadQbeQuery(const QString& name) {
    Store store{openProgramDatabase()};
    const std::vector<SavedQueryCell> cells = cellsOf(store, name).take(Selection::noLimit);
    const Table* table = cells.empty() ? nullptr : offeredTable(cells.front().filename);
    if (!table)
        return std::nullopt;

    // Each stored column takes the place of the blank one of its field, and goes to the front in its turn.
    QbeGrid grid = newQuery(*table);
    auto place = grid.columns.begin();
    for (std::span rest{cells}; rest.size() >= cellsPerColumn; rest = rest.subspan(cellsPerColumn)) {
        // Only the columns from `place` on are searched, so the second of two runs with the same
        // number finds no blank and is skipped.
        const auto blank =
            std::ranges::find(place, grid.columns.end(), rest.front().number, &QbeColumn::number);
        if (blank == grid.columns.end())
            continue;
        *blank = columnFrom(rest);
        // Brings the column to `place` and shifts the blanks before it by one: with 1, 2, 3 and a
        // stored 3, the order becomes 3, 1, 2, and the next search starts at 1.
        std::rotate(place++, blank, blank + 1);
    }
    // A stored 0 becomes 1, and a count above mostQbeRows is cut to it, as a column is stored with
    // no more rows than that.
    grid.rows = std::clamp(cells.front().rows, 1, mostQbeRows);
    // The first cell belongs to the front column, where SaveQbeQuery put the action's name. Any
    // other name leaves the action that newQuery gave.
    if (cells.front().filtersource == qbeActionNames[qToUnderlying(QbeAction::Report)])
        grid.action = QbeAction::Report;
    return grid;
}

void DeleteQbeQuery(const QString& name) {
    Store store{openProgramDatabase()};
    cellsOf(store, name).remove();
}

} // namespace varenso
