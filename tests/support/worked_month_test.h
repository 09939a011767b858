#pragma once

#include "support/data_test.h"
#include "support/worked_month.h"

namespace varenso {

/// A test on the registers of the worked month.
class WorkedMonthTest : public DataTest {
protected:
    static constexpr Month december = WorkedMonth::december;
    static constexpr Month january = WorkedMonth::january;
    static constexpr Range<int> everyone = WorkedMonth::everyone;

    WorkedMonth clerk{store};
    Progress progress;
};

/// One column of some rows.
template <class R, class T>
std::vector<T> valuesOf(const Query<R>& rows, const Column<R, T>& column) {
    std::vector<T> values;
    for (const R& row : rows)
        values.push_back(column.of(row));
    return values;
}

} // namespace varenso
