#pragma once

#include "base/value.h"

#include <vector>

namespace varenso {

/// The key value for each of the 100 positions of a list's scroll thumb: ascending, from `low` to `high`,
/// and of their type.
std::vector<Value> thumbSteps(const Value& low, const Value& high);

} // namespace varenso
