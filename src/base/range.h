#pragma once

namespace varenso {

/// From one value to another, both included: the "De:" and "Até:" of a window.
template <class T>
struct Range {
    T first{};
    T last{};

    constexpr bool contains(const T& value) const { return first <= value && value <= last; }
    bool operator==(const Range&) const = default;
};

} // namespace varenso
