#pragma once

#include "listings/query/rules/qbe_setup.h"
#include "listings/query/rules/query_run.h"

#include <deque>

namespace varenso {

/// What the view lists: a line for each total, and then one for each row, all as texts.
class QueryLines {
public:
    QueryLines(const QbeGrid& grid, const QbeSetup& setup);

    void add(const std::vector<AnyRow>& rows);
    /// Totals stay blank until this says that there are no more rows.
    void complete() { complete_ = true; }

    const std::vector<ResultColumn>& columns() const { return columns_; }
    int records() const { return static_cast<int>(records_.size()); }
    int totalLines() const { return static_cast<int>(totals_.size()); }
    /// The name of a total, or the number of a record.
    QString label(int line) const;
    QString text(int line, int column) const;

    /// The first column that is both shown and sorted.
    std::optional<int> searchColumn() const { return searchColumn_; }
    /// The first line whose search column begins with this, whatever the case and accents.
    std::optional<int> find(const QString& beginning) const;

private:
    struct TotalLine {
        QString label;
        int column;
        QueryTotal total;
    };

    std::vector<ResultColumn> columns_;
    std::vector<TotalLine> totals_;
    /// The cells of each, between tabs and in UTF-8, so that a whole ledger fits in memory.
    std::deque<QByteArray> records_;
    std::optional<int> searchColumn_;
    bool complete_ = false;
};

} // namespace varenso
