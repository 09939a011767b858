#pragma once

#include "reports/cross_tab/grid_table.h"

namespace varenso {

class Progress;
class Report;

/// Prints all rows with the columns that fit across a page, then all rows with the next columns, and so on.
/// Every page repeats the title, the headings and the rows' titles. Refuses when not even one column fits.
void printGrid(const GridTable& table, const GridSettings& settings, Report& report, Progress& progress);

} // namespace varenso
