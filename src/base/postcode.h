#pragma once

#include <QStringView>

// A Brazilian postcode (CEP) is stored as the number of its eight digits: 01310-100 is 1310100.

namespace varenso {

/// One of the 26 states or the Federal District, by its two capitals, in any case: "SP", "df".
bool isStateCode(QStringView typed);

/// Eight digits, from 01000-000 up: no postcode begins with 00.
bool isPostcode(long cep);

/// Whether the postcode lies in one of the ranges that the post office gives the state. False for a state or
/// a postcode that is none.
bool isPostcodeOfState(long cep, QStringView state);

} // namespace varenso
