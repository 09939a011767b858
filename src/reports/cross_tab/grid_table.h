#pragma once

#include "reports/cross_tab/grid_settings.h"

#include <functional>
#include <vector>

namespace varenso {

/// The words that a report gives its grid.
struct GridCaptions {
    QString title;
    QString rowHeading;
    std::function<QString(int code)> rowTitle;
};

struct StyledText {
    QString text;
    TextStyle style;
};

/// A text and, after a value, its label.
struct GridLine {
    StyledText text, label;
};

using GridCell = std::vector<GridLine>;

struct GridRow {
    /// The first is the row's title.
    std::vector<GridCell> cells;
    bool shaded = false;
};

/// A cross-tab put into words, in the order of printing. Every row has a cell in every column.
struct GridTable {
    StyledText title;
    GridRow headings;
    /// The last is the line of totals, if there is one.
    std::vector<GridRow> rows;
};

GridTable tableOf(const CrossTab& grid, const GridCaptions& captions, const GridSettings& settings);

} // namespace varenso
