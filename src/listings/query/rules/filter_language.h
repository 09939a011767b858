#pragma once

#include "store/selection.h"

#include <compare>

// Reads the texts of a query. They are worked out here, row by row, and no part of them reaches the database.
//
//     filter      = all {OR all}
//     all         = term {AND term}
//     term        = "(" filter ")" | operand ("=" | "<>" | "<" | ">" | "<=" | ">=") operand
//     operand     = label | number | 'text' | DEFORMAT('text', picture)
//
// Anything else is refused, with warning 36.

namespace varenso {

using RowFilter = std::function<bool(const Row&)>;

/// A blank text takes every row. Texts are equal only when they are the very same, and are ordered as in
/// keys.
RowFilter parseFilter(const Table& table, const QString& text);
/// "+IMO:ESTADO,-IMO:CODIGOIMOV"
std::vector<Sort> parseOrder(const Table& table, const QString& text);

/// Two texts go by the collation, and all else by number. A text that holds no number has no order among
/// them.
std::partial_ordering compareValues(const Value& a, const Value& b);

} // namespace varenso
