#pragma once

#include "listings/query/rules/qbe_grid.h"

// Turns a grid into the texts of its filter and its order.

namespace varenso {

/// Texts for execution name fields by their labels; those for reading, by their headings.
enum class QbePurpose { Reading, Execution };

/// What the last builds gave. A build that fails leaves its text as it was.
struct QbeTexts {
    QString filter;
    QString order;
};

// Each returns what is wrong with the grid, as messages for the user: none when it built its text.

/// It also leaves the expression of each row in the first column.
[[nodiscard]] QStringList BuildQueryFilter(QbeGrid& grid, QbePurpose purpose, QbeTexts& texts);
/// It also sets each column's combined mode and whether it breaks.
[[nodiscard]] QStringList BuildQueryOrder(QbeGrid& grid, QbePurpose purpose, QbeTexts& texts);

} // namespace varenso
