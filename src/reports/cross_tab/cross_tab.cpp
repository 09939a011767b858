/*
 * Gathers values into tallies per cell, row, column and grid; each addition updates one of each.
 */
#include "reports/cross_tab/cross_tab.h"

#include <algorithm>

namespace varenso {

void Tally::add(Decimal value) {
    // The first value sets both extremes, since the initial ones of an empty tally are not real
    // values; hence `count` rises last.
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
    add(row, column, value, value);
}

void CrossTab::add(int row, const QString& column, Decimal value, Decimal counted) {
    Row& line = rows_[row];
    // With a value of 50 counted as -50, the cell and column gain 50 while the row and grid lose
    // 50.
    for (Tally* tally : {&line.cells[column], &columns_[column]})
        tally->add(value);
    for (Tally* tally : {&line.total, &total_})
        tally->add(counted);
}

} // namespace varenso
