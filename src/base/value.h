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

} // namespace varenso
