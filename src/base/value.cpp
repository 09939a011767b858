/*
 * Converts between the types that a Value can hold. convertedLike picks the target type and hands
 * over to toInt, toDecimal, toDate or toText. Numbers pass through toDecimal, which itself falls
 * back on toText for texts and bytes; toText calls none of the others, so the conversions cannot
 * loop.
 */
#include "base/value.h"

#include "base/code_page.h"
#include "base/error.h"

#include <utility>

namespace varenso {
namespace {

// Joins several lambdas into one callable, so that std::visit picks the overload for the type
// held.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

int toInt(const Value& value) {
    // Rounded to a whole number before the range test, so the test sees the value that is
    // returned.
    const std::int64_t whole = toDecimal(value).scaled(0);
    if (!std::in_range<int>(whole))
        throw Error{Fault::OutOfRange, "Valor numérico grande demais"};
    return static_cast<int>(whole);
}

Date toDate(const Value& value) {
    // A slash marks a written date. Text without one is read as a day number, and text that is no
    // number counts as 0.
    if (const auto* text = std::get_if<QString>(&value); text && text->contains(u'/'))
        return Date{QDate::fromString(text->trimmed(), u"d/M/yyyy")};
    return Date::fromNumber(toInt(value));
}

} // namespace

QString toText(const Value& value) {
    return std::visit(Overloaded{[](int number) { return QString::number(number); },
                                 [](Decimal number) { return number.toString(); },
                                 [](Date date) { return date.toString(); },
                                 [](const QString& text) { return text; },
                                 [](const QByteArray& bytes) { return cp1252::decode(bytes); }},
                      value);
}

Decimal toDecimal(const Value& value) {
    // The generic lambda takes what the exact overloads leave: texts and bytes.
    return std::visit(
        Overloaded{[](int number) { return Decimal{number}; }, [](Decimal number) { return number; },
                   [](Date date) { return Decimal{date.number()}; },
                   [&](const auto&) { return Decimal::parse(toText(value).trimmed()).value_or(0); }},
        value);
}

Value convertedLike(const Value& value, const Value& like) {
    // Returned as it is, so bytes are not decoded and encoded again.
    if (value.index() == like.index())
        return value;
    // Only the type held by `like` matters here, not its content. The lambdas name Value as their
    // result because std::visit needs one return type for all.
    return std::visit(Overloaded{[&](int) -> Value { return toInt(value); },
                                 [&](Decimal) -> Value { return toDecimal(value); },
                                 [&](Date) -> Value { return toDate(value); },
                                 [&](const QString&) -> Value { return toText(value); },
                                 [&](const QByteArray&) -> Value { return cp1252::encode(toText(value)); }},
                      like);
}

} // namespace varenso
