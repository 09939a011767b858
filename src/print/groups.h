#pragma once

#include "base/decimal.h"

#include <functional>
#include <span>
#include <vector>

namespace varenso {

/// The stretches of neighbouring rows with the same key, which is a member or a function of a row. A group
/// can be grouped again, so the levels of a report are nested loops. The groups point into `rows`.
template <std::ranges::borrowed_range Rows>
auto groupsOf(Rows&& rows, const auto& key) {
    using Group = std::span<const std::ranges::range_value_t<Rows>>;
    std::vector<Group> groups;
    for (Group rest{rows}; !rest.empty(); rest = rest.subspan(groups.back().size())) {
        std::size_t size = 1;
        while (size < rest.size() && std::invoke(key, rest[size]) == std::invoke(key, rest.front()))
            ++size;
        groups.push_back(rest.first(size));
    }
    return groups;
}

Decimal sumOf(const auto& rows, const auto& amount) {
    Decimal sum;
    for (const auto& row : rows)
        sum += std::invoke(amount, row);
    return sum;
}

} // namespace varenso
