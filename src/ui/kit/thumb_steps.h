#pragma once

#include "base/value.h"

#include <vector>

namespace varenso {

/// What the steps of a text key are built from.
struct TextKey {
    enum Characters : unsigned { Letters = 1, Punctuation = 2, Digits = 4 };

    /// The field's width: no key is longer.
    int length = 255;
    /// Digits join them wherever the two keys part on one.
    unsigned characters = Letters;
};

/// The key value for each of the 100 positions of a list's scroll thumb: ascending, from `low` to `high`,
/// and of their type. Texts are stepped over the characters that `key` names, never past its length.
std::vector<Value> thumbSteps(const Value& low, const Value& high, const TextKey& key = {});

} // namespace varenso
