#pragma once

#include "store/schema.h"

namespace varenso {

/// The layouts that a table had in earlier versions, oldest first; none for most tables. They have fewer or
/// narrower fields, and read into the table's current row struct.
std::span<const Table> olderLayouts(const Table& table);

} // namespace varenso
