#include "listings/query/rules/query_lines.h"

#include "base/collation.h"
#include "base/text.h"

namespace varenso {
namespace {

QString shortened(const QString& label) {
    // "Mínimo" becomes "Míni.", while the five letters of "Média" stay.
    return label.size() > 5 ? label.left(4) + u'.' : label;
}

} // namespace

QueryLines::QueryLines(const QbeGrid& grid, const QbeSetup& setup) {
    for (const QbeColumn& column : grid.fields()) {
        if (!shows(column.combined))
            continue;
        // Counts shown columns only, so it is an index into columns_ and not the column's number
        // in the grid.
        const int index = static_cast<int>(columns_.size());
        columns_.emplace_back(column, *grid.table);
        for (const QbeMode mode : grid.modesOf(column)) {
            if (totals(mode))
                totals_.push_back({shortened(setup.labelOf(mode)), index, QueryTotal{mode}});
            if (!searchColumn_ && (mode == QbeMode::OnUp || mode == QbeMode::OnDown))
                searchColumn_ = index;
        }
    }
}

void QueryLines::add(const std::vector<AnyRow>& rows) {
    for (const AnyRow& row : rows) {
        QString cells;
        // text() finds a cell by counting tabs, so control characters leave the values first.
        for (const ResultColumn& column : columns_)
            cells.append(withoutControls(column.textOf(column.valueIn(*row)))).append(u'\t');
        records_.emplace_back(cells.toUtf8()).squeeze();
        for (TotalLine& line : totals_)
            line.total.add(columns_[line.column].valueIn(*row));
    }
}

QString QueryLines::label(int line) const {
    return line < totalLines() ? totals_[line].label : QString::number(line - totalLines() + 1);
}

QString QueryLines::text(int line, int column) const {
    if (line >= totalLines())
        return QString::fromUtf8(records_[line - totalLines()]).section(u'\t', column, column);
    const TotalLine& total = totals_[line];
    return complete_ && total.column == column ? total.total.text(columns_[column]) : QString{};
}

std::optional<int> QueryLines::find(const QString& beginning) const {
    const QString sought = folded(beginning);
    // Totals are skipped, and without a search column the loop never runs.
    for (int line = totalLines(); searchColumn_ && line < totalLines() + records(); ++line)
        if (folded(text(line, *searchColumn_)).startsWith(sought))
            return line;
    return std::nullopt;
}

} // namespace varenso
