#pragma once

#include "base/date.h"
#include "store/store.h"

// Checks of what the clerk typed. Those named `check` throw a refusal.

namespace varenso {

void checkMonth(Month month);
/// Both dates are filled, and in order.
void checkPeriod(Range<Date> period);

/// From `first` to the end of its month: what a window proposes once the first date is typed.
Range<Date> restOfMonth(Date first);

using Fields = std::span<const Field* const>;

/// The first of `required` that is blank or zero; null when all are filled.
const Field* firstBlank(const Row& row, Fields required);
void checkFilled(const Row& row, Fields required);

/// Whether saving the row would change nothing.
bool isAsStored(Store& store, const Row& row);

/// Some properties and a month: the criteria of the runs that generate, delete and total charges.
struct ImoveisNoMes {
    Range<int> imoveis;
    Month mes;

    void check() const { checkMonth(mes); }
};

} // namespace varenso
