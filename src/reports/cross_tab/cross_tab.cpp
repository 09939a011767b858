#include "reports/cross_tab/cross_tab.h"

#include <algorithm>

namespace varenso {

void Tally::add(Decimal value) {
    least = count ? std::min(least, value) : value;
    greatest = count ? std::max(greatest, value) : value;
    sum += value;
    ++count;
}

Decimal Tally::operator[](Statistic statistic) const {
    switch (statistic) {
    case Statistic::Count: return count;
    case Statistic::Average: return count ? sum / count : Decimal{};
    case Statistic::Least: return least;
    case Statistic::Greatest: return greatest;
    case Statistic::Sum: break;
    }
    return sum;
}

void CrossTab::add(int row, const QString& column, Decimal value) {
    Row& line = rows_[row];
    for (Tally* tally : {&line.cells[column], &line.total, &columns_[column], &total_})
        tally->add(value);
}

} // namespace varenso
