#pragma once

#include "base/range.h"
#include "store/schema.h"

#include <string>
#include <vector>

namespace varenso {

/// Which rows to take. Values are always bound, never written into SQL.
///
/// Texts are equal only when they are the very same, but they are ordered as in keys, ignoring case.
class Condition {
public:
    enum Relation {
        Equal,
        /// Equal as a key sees it, ignoring case.
        Alike,
        NotEqual,
        Less,
        AtMost,
        Greater,
        AtLeast,
    };

    struct Argument {
        const Field* field;
        Value value;
    };

    /// Every row.
    Condition() = default;
    /// `value` must be of the field's type.
    Condition(const Field& field, Relation relation, Value value);

    /// The rows with these numbers (see `Row::Origin`).
    static Condition ids(Range<std::int64_t> ids);
    /// The rows that have a place in a key.
    static Condition inKey(const Key& key);
    /// The rows whose first key fields have these values.
    static Condition atKey(const Key& key, std::span<const Value> values);

    friend Condition operator&&(Condition a, const Condition& b);
    friend Condition operator||(const Condition& a, const Condition& b);
    friend Condition operator!(const Condition& condition);

    bool takesAll() const { return sql_.empty(); }
    /// The value that every row taken has in this field, but for case; null when they may differ.
    const Value* pinnedValue(const Field& field) const;

    /// The same rows, put so that SQLite has only one way to seek them in the key: by the fields that are
    /// pinned, and then by the bounds on the next one.
    Condition along(const Key& key) const;

    std::string sql() const { return takesAll() ? "1" : sql_; }
    const std::vector<Argument>& arguments() const { return arguments_; }

private:
    std::string sql_;
    std::vector<Argument> arguments_;
    std::vector<Argument> pinned_;
};

/// A condition on the rows of one table, written with its columns: `BAL::valor > 0 && BAL::flagsaldo != "S"`.
template <class R>
struct Where : Condition {
    friend Where operator&&(const Where& a, const Where& b) { return {a.untyped() && b.untyped()}; }
    friend Where operator||(const Where& a, const Where& b) { return {a.untyped() || b.untyped()}; }
    friend Where operator!(const Where& where) { return {!where.untyped()}; }

    const Condition& untyped() const { return *this; }
};

#define VARENSO_COMPARISON(op, relation)                                              \
    template <class R, class T>                                                       \
    Where<R> operator op(const Column<R, T>& column, std::type_identity_t<T> value) { \
        return {{column, Condition::relation, std::move(value)}};                     \
    }
VARENSO_COMPARISON(==, Equal)
VARENSO_COMPARISON(!=, NotEqual)
VARENSO_COMPARISON(<, Less)
VARENSO_COMPARISON(<=, AtMost)
VARENSO_COMPARISON(>, Greater)
VARENSO_COMPARISON(>=, AtLeast)
#undef VARENSO_COMPARISON

template <class R, class T>
Where<R> within(const Column<R, T>& column, const std::type_identity_t<Range<T>>& range) {
    return range.first == range.last ? Where<R>{{column, Condition::Alike, range.first}}
                                     : column >= range.first && column <= range.last;
}

} // namespace varenso
