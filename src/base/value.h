#pragma once

#include "base/date.h"
#include "base/decimal.h"

#include <QByteArray>
#include <QString>

#include <variant>

namespace varenso {

/// The value of any field, for code that learns its fields at run time.
using Value = std::variant<int, Decimal, Date, QString, QByteArray>;

/// Zero, no date, or no text.
inline bool isBlank(const Value& value) {
    return std::visit([]<class T>(const T& held) { return held == T{}; }, value);
}

/// The plain text: "42", "-1234.5", "26/12/2026".
QString toText(const Value& value);

/// The number that a value stands for: a date's day number, the number written in a text; else 0.
Decimal toDecimal(const Value& value);

/// `value` in the type of `like`, by way of `toText` or `toDecimal`; a text may also hold a date as
/// dd/mm/yyyy. Fractions are rounded, and a number too large for the type throws.
Value convertedLike(const Value& value, const Value& like);

} // namespace varenso
