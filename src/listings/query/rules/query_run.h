#pragma once

#include "base/picture.h"
#include "base/progress.h"
#include "listings/query/rules/filter_language.h"
#include "listings/query/rules/query_texts.h"

namespace varenso {

/// A query that has passed its checks, as its action takes it.
class QueryRun {
public:
    /// Throws when the filter or the order is refused.
    QueryRun(QbeGrid grid, const QbeTexts& texts);

    const QbeGrid& grid() const { return grid_; }
    const Table& table() const { return *grid_.table; }
    bool selects(const Row& row) const { return filter_(row); }
    bool isSorted() const { return !order_.empty(); }
    /// Ties stay in the order in which they are stored.
    void sort(std::vector<AnyRow>& rows) const;

private:
    QbeGrid grid_;
    RowFilter filter_;
    std::vector<Sort> order_;
};

/// A column of the grid, ready to read rows.
struct ResultColumn : QbeColumn {
    ResultColumn(const QbeColumn& column, const Table& table);

    Value valueIn(const Row& row) const;
    QString textOf(const Value& value) const;

    /// Null when the field list has more fields than the table.
    const Field* field = nullptr;
    Picture shownAs;
};

/// The sum, count, average, minimum or maximum of a column.
class QueryTotal {
public:
    explicit QueryTotal(QbeMode mode) : mode_{mode} {}

    void add(const Value& value);
    QbeMode mode() const { return mode_; }
    QString text(const ResultColumn& column) const;

private:
    QbeMode mode_;
    std::int64_t count_ = 0;
    Decimal sum_;
    Value extreme_;
};

/// A stretch ends once it has read, or selected, at least this many rows.
struct StretchLimit {
    std::int64_t read = INT64_MAX;
    std::int64_t selected = INT64_MAX;
};

/// Reads the rows of a query a stretch at a time, holding no lock in between.
class QueryWalk {
public:
    /// `run` must outlive the walk.
    explicit QueryWalk(const QueryRun& run) : run_{run} {}

    /// The selected rows of the next stretch. A sorted query gives all of its rows at once.
    std::vector<AnyRow> next(Store& store, Progress& progress, StretchLimit limit = {});
    bool isOver() const { return over_; }

private:
    const QueryRun& run_;
    std::int64_t lastId_ = 0;
    bool over_ = false;
};

/// Refuses what this operator may not delete from the table. The audit trail and text files are never deleted
/// from here; other rows go for a supervisor, or for whoever may delete them in the program's own windows.
void checkMayDelete(Store& data, int operatorNumber, const Table& table);

/// Deletes those of `rows` that are still there and still selected, in one transaction. Each goes as the
/// program's own windows delete it: what depends on it follows or holds it back, and a ledger line's slip is
/// totalled again.
void deleteQueriedRows(Store& data, int operatorNumber, const QueryRun& run, std::vector<AnyRow> rows,
                       Progress& progress);

} // namespace varenso
