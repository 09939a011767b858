/*
 * Does checked arithmetic and text conversion on a signed 128-bit count of units of 10^-15. Sums
 * and the products that can grow too large go through `add` and `multiply`, which throw instead of
 * wrapping. `rounded` is built on `truncated`, and `scaled` and `toString` are built on `rounded`,
 * so they share one rounding rule.
 */
#include "base/decimal.h"

#include "base/error.h"

#include <limits>

namespace varenso {
namespace {

[[noreturn]] void overflow() {
    throw Error{Fault::OutOfRange, "Valor numérico grande demais"};
}

__int128 add(__int128 a, __int128 b) {
    __int128 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        overflow();
    return sum;
}

__int128 multiply(__int128 a, __int128 b) {
    __int128 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        overflow();
    return product;
}

} // namespace

std::optional<Decimal> Decimal::parse(QStringView text) {
    constexpr int maxWholeDigits = 18;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);

    Units units = 0;
    int wholeDigits = 0;
    int places = 0;
    bool fraction = false;
    for (const QChar c : text) {
        if (c == u'.' && !std::exchange(fraction, true))
            continue;
        // A second point also ends up here and is refused, as is a 16th decimal place, which is
        // not rounded away. With at most 18 whole digits the scaled value stays below 10^33, so
        // the unchecked arithmetic cannot overflow.
        if (c < u'0' || c > u'9' || (fraction ? ++places > maxPlaces : ++wholeDigits > maxWholeDigits))
            return std::nullopt;
        units = units * 10 + (c.unicode() - '0');
    }
    // Refuses an empty text, a lone sign and a lone point.
    if (wholeDigits + places == 0)
        return std::nullopt;
    // "1.5" has gathered 15 with one place, so it is multiplied by 10^14.
    return fromUnits((negative ? -units : units) * tenTo(maxPlaces - places));
}

Decimal Decimal::rounded(int places) const {
    // Half a unit of the last kept place, pushed away from zero before the cut: -2.345 becomes
    // -2.350, then -2.35. At 15 places it is 0 and changes nothing.
    const Units half = tenTo(maxPlaces - places) / 2;
    return fromUnits(add(units_, units_ < 0 ? -half : half)).truncated(places);
}

Decimal Decimal::truncated(int places) const {
    // The remainder takes the sign of the value, so the cut goes towards zero: -1.29 at one place
    // is -1.2.
    return fromUnits(units_ - units_ % tenTo(maxPlaces - places));
}

std::int64_t Decimal::scaled(int places) const {
    using Limits = std::numeric_limits<std::int64_t>;
    const Units count = rounded(places).units_ / tenTo(maxPlaces - places);
    if (count < Limits::min() || count > Limits::max())
        overflow();
    return static_cast<std::int64_t>(count);
}

QString Decimal::toString() const {
    QString text = toString(maxPlaces);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString Decimal::toString(int places) const {
    const Decimal value = rounded(places);
    QString text;
    // Runs on past the last digit until one whole digit stands before the places: 0.05 at two
    // places gives "005", then "0.05".
    for (Units rest = value.abs().units_ / tenTo(maxPlaces - places); rest > 0 || text.size() <= places;
         rest /= 10)
        text.prepend(QChar{'0' + static_cast<int>(rest % 10)});
    if (places > 0)
        text.insert(text.size() - places, u'.');
    // The sign comes from the rounded value, so -0.001 at two places is "0.00" without a minus.
    return value < 0 ? u'-' + text : text;
}

Decimal& Decimal::operator+=(Decimal other) {
    units_ = add(units_, other.units_);
    return *this;
}

Decimal& Decimal::operator*=(Decimal other) {
    // Whole parts and fractions are multiplied apart, as the raw product of the units would overflow.
    constexpr Units one = tenTo(maxPlaces);
    const Units fraction = units_ % one;
    // 1.5 times 2.5 is 1 × 2.5 + 0.5 × 2 + 0.5 × 0.5 = 3.75. Only the last product is divided, so
    // only it loses digits, and it stays below 10^30.
    units_ = add(multiply(units_ / one, other.units_),
                 add(multiply(fraction, other.units_ / one), fraction * (other.units_ % one) / one));
    return *this;
}

Decimal& Decimal::operator/=(Decimal other) {
    if (other.units_ == 0)
        throw Error{Fault::OutOfRange, "Divisão por zero"};
    Units quotient = units_ / other.units_;
    Units remainder = units_ % other.units_;
    // Long division, one decimal place a turn: 1 / 8 brings down 1, 2 and 5, then zeros.
    // Remainders keep the dividend's sign, so negative quotients build up the same way.
    for (int place = 0; place < maxPlaces; ++place) {
        remainder = multiply(remainder, 10);
        quotient = add(multiply(quotient, 10), remainder / other.units_);
        remainder %= other.units_;
    }
    units_ = quotient;
    return *this;
}

} // namespace varenso
