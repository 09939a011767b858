/*
 * Turns the tallies of a cross-tab into styled text, row by row, ready to be measured and printed.
 * `TableWriter` sorts the columns once, and headings, rows and the line of totals all walk that
 * same list, which keeps their cells aligned. Figures pass through the picture of their kind and
 * then take its look; those resting on too few values are replaced by a text. The writer refers to
 * the cross-tab and the settings without copying them, so both must outlive it.
 */
#include "reports/cross_tab/grid_table.h"

#include "base/picture.h"

#include <algorithm>

namespace varenso {
namespace {

using enum GridText;

/// The entries of a map of rows or of columns, in the order of printing.
template <class Map>
auto sorted(const Map& map, GridOrder order, const auto& totalOf) {
    // Holds pointers into the map, which must outlive the result unchanged. Sorting is stable, so
    // equal totals keep the map's order, but descending reverses ties as well: totals A 5, B 9, C
    // 5 give A, C, B, and descending B, C, A.
    std::vector<const typename Map::value_type*> entries;
    for (const auto& entry : map)
        entries.push_back(&entry);
    if (order.byTotal)
        std::ranges::stable_sort(entries, {}, [&](const auto* entry) { return totalOf(entry->second); });
    if (order.descending)
        std::ranges::reverse(entries);
    return entries;
}

class TableWriter {
public:
    TableWriter(const CrossTab& grid, const GridSettings& settings)
        : grid_{grid},
          settings_{settings},
          columns_{sorted(grid.columns(), settings.columnOrder,
                          [&](const Tally& total) { return total[settings.statistic]; })} {
        // One picture for each look, in the same order, so that `shown` can index them by kind.
        for (const GridLook& look : settings.looks)
            pictures_.emplace_back(look.picture);
    }

    GridTable write(const GridCaptions& captions) const {
        GridTable table{.title = styled(Title, captions.title), .headings = headings(captions.rowHeading)};
        const auto totalOf = [&](const CrossTab::Row& row) { return row.total[settings_.statistic]; };
        for (const auto* row : sorted(grid_.rows(), settings_.rowOrder, totalOf))
            table.rows.push_back(rowOf(captions.rowTitle(row->first), row->second));
        // The line exists when either kind of total is wanted; `totalsLine` blanks the cells of
        // the other.
        if (settings_.columnTotals || settings_.grandTotal)
            table.rows.push_back(totalsLine());
        return table;
    }

private:
    GridRow headings(const QString& rowHeading) const {
        GridRow row{.cells = {words(RowHeading, rowHeading)}, .shaded = true};
        for (const auto* column : columns_)
            row.cells.push_back(words(ColumnHeading, shown(ColumnHeading, column->first)));
        endRow(row, settings_.rowTotals, words(RowTotalHeading));
        return row;
    }

    GridRow rowOf(const QString& title, const CrossTab::Row& values) const {
        GridRow row{.cells = {words(RowTitle, shown(RowTitle, title))}};
        for (const auto* column : columns_) {
            // A row holds only the columns it has values for; a missing one still needs a cell to
            // keep the row aligned.
            const auto found = values.cells.find(column->first);
            row.cells.push_back(found == values.cells.end()
                                    ? emptyCell()
                                    : cell(found->second, values.total, column->second));
        }
        endRow(row, settings_.rowTotals, total(RowTotal, values.total, TotalLabel));
        return row;
    }

    GridRow totalsLine() const {
        GridRow row{.cells = {words(TotalsLine)}, .shaded = true};
        for (const auto* column : columns_)
            row.cells.push_back(settings_.columnTotals ? total(ColumnTotal, column->second) : GridCell{});
        endRow(row, settings_.grandTotal, total(GrandTotal, grid_.total(), TotalLabel));
        return row;
    }

    /// Adds the row's cell in the column of totals, when there is such a column.
    void endRow(GridRow& row, bool filled, GridCell last) const {
        // The test is the same for every row, so all have equal numbers of cells. With only the
        // grand total wanted, ordinary rows end in a blank cell and the line of totals in the
        // figure.
        if (settings_.rowTotals || settings_.grandTotal)
            row.cells.push_back(filled ? std::move(last) : GridCell{});
    }

    GridCell cell(const Tally& tally, const Tally& row, const Tally& column) const {
        using enum GridSettings::Share;
        // Comes before the share, so that a withheld cell does not reveal its percentage either.
        if (tally.count < settings_.minimumCount)
            return words(Replacement);
        if (settings_.share == None)
            return {figure(GridText::Value, tally)};
        const Tally& whole = settings_.share == OfRow      ? row
                             : settings_.share == OfColumn ? column
                                                           : grid_.total();
        // The percentage is the first line of the cell and the value, if wanted, the second.
        GridCell lines = words(Share, shown(Share, percentOf(tally, whole)) + u'%');
        if (settings_.valueWithShare)
            lines.push_back(figure(GridText::Value, tally));
        return lines;
    }

    GridCell emptyCell() const {
        const QString& text = settings_[Empty].text;
        // As a value, the cell takes the look of `Value` and is followed by the label; otherwise
        // it has the look of `Empty` and no label.
        return settings_.emptyAsValue ? GridCell{labelled(GridText::Value, text, Label)} : words(Empty);
    }

    GridCell total(GridText kind, const Tally& tally, GridText label = Label) const {
        return tally.count < settings_.minimumCount ? words(Replacement, settings_.withheldTotal)
                                                    : GridCell{figure(kind, tally, label)};
    }

    Decimal percentOf(const Tally& part, const Tally& whole) const {
        const Decimal all = whole[settings_.statistic];
        // 25 out of 200 gives 12.5. A whole of zero gives zero instead of a division by it.
        return all == 0 ? Decimal{} : part[settings_.statistic] * 100 / all;
    }

    GridLine figure(GridText kind, const Tally& tally, GridText label = Label) const {
        // A count is written as a plain whole number, bypassing the picture, which may be one for
        // money.
        return labelled(kind,
                        settings_.statistic == Statistic::Count ? QString::number(tally.count)
                                                                : shown(kind, tally[settings_.statistic]),
                        label);
    }

    /// A label has the colour of the value that it follows.
    GridLine labelled(GridText kind, const QString& text, GridText label) const {
        // The words are those of `Label` in every case; `label` chooses only the look, which
        // differs for totals.
        GridLine line{styled(kind, text), styled(label, settings_[Label].text)};
        line.label.style.face.color = line.text.style.face.color;
        return line;
    }

    GridCell words(GridText kind) const { return words(kind, settings_[kind].text); }
    GridCell words(GridText kind, const QString& text) const { return {{.text = styled(kind, text)}}; }

    // `Value` alone would name the member of `GridText` here, hence the qualified type.
    QString shown(GridText kind, const varenso::Value& value) const {
        return pictures_[static_cast<std::size_t>(kind)].show(value);
    }

    StyledText styled(GridText kind, const QString& text) const {
        const GridLook& look = settings_[kind];
        // Dividing by 100.0 keeps fractions: 8 points at 70% are 5.6, not 5.
        TextStyle style = arial(look.points * settings_.typeScale / 100.0);
        style.face.bold = look.bold;
        // A hidden text becomes empty but keeps its style, so its line still takes up height in
        // the grid. A hidden label takes up neither width nor height.
        return {look.visible ? text.trimmed() : QString{},
                style.aligned(look.align).colored(QColor{look.colour}).whole()};
    }

    const CrossTab& grid_;
    const GridSettings& settings_;
    std::vector<const CrossTab::Columns::value_type*> columns_;
    std::vector<Picture> pictures_;
};

} // namespace

GridTable tableOf(const CrossTab& grid, const GridCaptions& captions, const GridSettings& settings) {
    // The writer lasts only for this call; the table returned keeps no pointers into the
    // cross-tab.
    return TableWriter{grid, settings}.write(captions);
}

} // namespace varenso
