#pragma once

#include "base/date.h"

namespace varenso {

class Progress;
class Report;
class Store;

/// The landlords born in the months of the period, in any year, oldest first.
void Aniversariantes_1(Store& store, Range<Date> periodo, Report& report, Progress& progress);

} // namespace varenso
