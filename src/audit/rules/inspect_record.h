#pragma once

#include "store/schema.h"

#include <optional>
#include <vector>

namespace varenso {

/// One line of "Conteúdo do registro".
struct InspectedField {
    QString caption;
    QString current;
    /// Blank unless the field changed.
    QString original;
    bool changed = false;
    /// Numbers stand right-aligned in their picture's width.
    bool isNumber = false;
    /// The whole text of a memo, of which `current` is the beginning.
    std::optional<QString> memo;
};

/// Every field of a property, landlord or tenant, beside what it held before.
std::vector<InspectedField> InspectRecord(const Table& table, const Row& previous, const Row& current);

/// A value of one of those fields, on one line.
QString inspectedText(const Table& table, const Field& field, const Value& value);

} // namespace varenso
