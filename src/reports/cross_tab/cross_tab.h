#pragma once

#include "base/collation.h"
#include "base/decimal.h"

#include <map>

namespace varenso {

enum class Statistic { Sum, Count, Average, Least, Greatest };

/// What is known of the values that fell into a cell, a row, a column or the whole grid.
struct Tally {
    int count = 0;
    Decimal sum, least, greatest;

    void add(Decimal value);
    Decimal operator[](Statistic statistic) const;
};

/// Values gathered by a row's code and a column's name, and kept in the order of both.
class CrossTab {
public:
    struct ByName {
        bool operator()(const QString& a, const QString& b) const { return collate(a, b) < 0; }
    };
    using Columns = std::map<QString, Tally, ByName>;

    struct Row {
        Tally total;
        /// Only the columns in which the row has a value.
        Columns cells;
    };

    void add(int row, const QString& column, Decimal value);
    /// A value that shows in its cell and its column as it stands, while the row's total and the grid's
    /// count it as `counted`: a discount on a slip is typed as an amount, and lowers the slip.
    void add(int row, const QString& column, Decimal value, Decimal counted);

    const std::map<int, Row>& rows() const { return rows_; }
    const Columns& columns() const { return columns_; }
    const Tally& total() const { return total_; }

private:
    std::map<int, Row> rows_;
    Columns columns_;
    Tally total_;
};

} // namespace varenso
