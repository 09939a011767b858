/*
 * Reads, writes and compares row members through the member pointers in the catalogue, so that
 * code can handle a row whose struct it does not know, and builds the labels by which fields and
 * keys are found and shown.
 */
#include "store/schema.h"

#include <algorithm>

namespace varenso {
namespace {

QString text(std::string_view name) {
    return QString::fromUtf8(name);
}

} // namespace

QString Field::label() const {
    return text(name).toUpper();
}

Value Field::blank() const {
    return std::visit([]<class T>(T Row::*) -> Value { return T{}; }, member);
}

Value Field::get(const Row& row) const {
    return std::visit([&](auto pointer) -> Value { return row.*pointer; }, member);
}

void Field::set(Row& row, Value value) const {
    // Nothing is converted: `std::get` throws when the value holds another type than the member.
    std::visit([&]<class T>(T Row::* pointer) { row.*pointer = std::get<T>(std::move(value)); }, member);
}

bool Field::isEqual(const Row& a, const Row& b) const {
    return std::visit([&](auto pointer) { return a.*pointer == b.*pointer; }, member);
}

QString Table::label() const {
    return text(names.label);
}

QString Table::fileName() const {
    return text(names.file);
}

QString Table::labelOf(const Field& field) const {
    return text(names.prefix) + u':' + field.label();
}

QString Table::labelOf(const Key& key) const {
    return text(names.prefix) + u':' + text(key.name);
}

const Field* Table::field(QStringView name) const {
    const QString wanted = name.toString().toUpper();
    // With the prefix "IMO", both "codigoimov" and "imo:codigoimov" find `codigoimov`. The prefix
    // is compared as declared, so it has to be in capitals.
    const auto found = std::ranges::find_if(
        fields, [&](const Field* field) { return wanted == field->label() || wanted == labelOf(*field); });
    return found == fields.end() ? nullptr : *found;
}

const Key* Table::primaryKey() const {
    // `Primary` includes the `Unique` bit, and `is` wants both: flags of 1 give 1 & 3 = 1, which
    // is no match.
    const auto found = std::ranges::find_if(keys, [](const Key* key) { return key->is(Key::Primary); });
    return found == keys.end() ? nullptr : *found;
}

bool Table::isEqual(const Row& a, const Row& b) const {
    return std::ranges::all_of(fields, [&](const Field* field) { return field->isEqual(a, b); });
}

} // namespace varenso
