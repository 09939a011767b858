/*
 * Builds the SQL text of a condition together with the values to bind to it. A condition holds its
 * text, its arguments in the order of the question marks, and its pins, the equalities that hold
 * for every row taken. The operators keep the three in step, and `along` uses the pins to steer
 * SQLite through a key.
 */
#include "store/condition.h"

#include "store/sql.h"

#include <algorithm>

namespace varenso {
namespace {

/// A column behind a plus sign keeps its value and collation, but no index is searched by it.
void hideFromIndexes(std::string& text, const Field& field) {
    const std::string column = sql::identifier(field.name);
    // The search goes on behind the name just marked; otherwise it would find the same name again
    // without end.
    for (auto at = text.find(column); at != std::string::npos; at = text.find(column, at + column.size()))
        text.insert(at, 1, '+');
}

} // namespace

Condition::Condition(const Field& field, Relation relation, Value value) {
    // Trailing blanks do not count: "AB  " is bound as "AB".
    if (auto* text = std::get_if<QString>(&value))
        while (text->endsWith(u' '))
            text->chop(1);

    // Indexed by `Relation`, so both must keep the same order; `Equal` and `Alike` share one text.
    constexpr std::array operators{" = ?", " = ?", " <> ?", " < ?", " <= ?", " > ?", " >= ?"};
    const std::string column = sql::identifier(field.name);
    const Argument argument{&field, std::move(value)};
    sql_ = column + operators[relation];
    arguments_ = {argument};
    if (relation == Equal || relation == Alike)
        pinned_ = {argument};

    if (field.type.isText() && relation == NotEqual) {
        sql_ += " COLLATE BINARY";
    } else if (field.type.isText() && relation == Equal) {
        // The first comparison can use a key; the second makes it exact.
        sql_ += " AND " + column + " = ? COLLATE BINARY";
        // The second question mark needs an argument of its own.
        arguments_.push_back(argument);
    }
}

Condition Condition::ids(Range<std::int64_t> ids) {
    // Static because the arguments keep the field's address, and the condition outlives this call.
    static constexpr Field id{sql::rowId, types::Packed(17, 0)};
    return Condition{id, AtLeast, Decimal{ids.first}} && Condition{id, AtMost, Decimal{ids.last}};
}

Condition Condition::inKey(const Key& key) {
    Condition condition;
    if (key.is(Key::Optional))
        condition.sql_ = sql::isFilled(key);
    return condition;
}

// There may be fewer values than key fields, but never more, since `i` indexes both.
Condition Condition::atKey(const Key& key, std::span<const Value> values) {
    Condition condition;
    for (std::size_t i = 0; i < values.size(); ++i)
        condition = std::move(condition) &&
                    Condition{*key.fields()[i], key.is(Key::CaseSensitive) ? Equal : Alike, values[i]};
    return condition;
}

Condition operator&&(Condition a, const Condition& b) {
    if (!a.takesAll() && !b.takesAll())
        a.sql_ += " AND ";
    a.sql_ += b.sql_;
    a.arguments_.insert(a.arguments_.end(), b.arguments_.begin(), b.arguments_.end());
    a.pinned_.insert(a.pinned_.end(), b.pinned_.begin(), b.pinned_.end());
    return a;
}

Condition operator||(const Condition& a, const Condition& b) {
    // Joins the arguments in the order of the text. The pins are dropped, as a row may satisfy
    // just one side.
    Condition either = a && b;
    either.sql_ = "(" + a.sql() + " OR " + b.sql() + ")";
    either.pinned_.clear();
    return either;
}

Condition operator!(const Condition& condition) {
    Condition opposite = condition;
    opposite.sql_ = "NOT (" + condition.sql() + ")";
    opposite.pinned_.clear();
    return opposite;
}

// Left to choose, SQLite may take a range on an early field for narrower than single values of all the
// fields, and then reads and sorts that whole range for each page.
Condition Condition::along(const Key& key) const {
    // Take a key on A, B, C with A pinned and B bounded. A goes into `seek`, and its other
    // mentions are hidden; B, the first without a pin, stays open to the index; C is hidden,
    // pinned or not.
    Condition seek;
    Condition filter = *this && inKey(key);
    bool seeking = true;
    for (const Field* field : key.fields()) {
        const Value* pinned = pinnedValue(*field);
        if (seeking && !pinned) {
            seeking = false;
            continue;
        }
        if (seeking)
            seek = std::move(seek) && Condition{*field, Alike, *pinned};
        hideFromIndexes(filter.sql_, *field);
    }
    return std::move(seek) && filter;
}

// The pointer leads into this condition and lasts no longer than its pins.
const Value* Condition::pinnedValue(const Field& field) const {
    const auto pin = std::ranges::find(pinned_, field.name, [](const Argument& a) { return a.field->name; });
    return pin == pinned_.end() ? nullptr : &pin->value;
}

} // namespace varenso
