#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

namespace varenso {

/// An exact decimal number with 15 places: money, rates and index values.
///
/// Products and quotients are cut, not rounded, at the last place, so that one `rounded()` at the end of a
/// calculation gives the correctly rounded result. Overflow and division by zero throw.
class Decimal {
public:
    static constexpr int maxPlaces = 15;

    constexpr Decimal() = default;
    /// Whole numbers convert; floating-point numbers never do.
    constexpr Decimal(std::integral auto whole) : units_{Units{whole} * tenTo(maxPlaces)} {}

    /// `fromScaled(12345, 2)` is 123.45.
    static constexpr Decimal fromScaled(std::int64_t scaled, int places) {
        return fromUnits(scaled * tenTo(maxPlaces - places));
    }
    static constexpr Decimal fromCents(std::int64_t cents) { return fromScaled(cents, 2); }
    /// Reads the plain form, "-1234.56". What people type is read by `Picture`.
    static std::optional<Decimal> parse(QStringView text);

    /// Rounds half away from zero.
    [[nodiscard]] Decimal rounded(int places = 2) const;
    [[nodiscard]] Decimal truncated(int places = 0) const;
    [[nodiscard]] constexpr Decimal abs() const { return units_ < 0 ? -*this : *this; }
    /// `rate` per cent of this amount, rounded to the cent.
    [[nodiscard]] Decimal percent(Decimal rate) const { return (*this * rate / 100).rounded(); }

    /// The rounded value as a count of its last place: 123.456 at two places is 12346.
    std::int64_t scaled(int places) const;
    std::int64_t cents() const { return scaled(2); }

    /// The plain form, "-1234.5", without trailing zeros.
    QString toString() const;
    /// The plain form, rounded to exactly `places` places.
    QString toString(int places) const;

    constexpr Decimal operator-() const { return fromUnits(-units_); }
    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend Decimal operator*(Decimal a, Decimal b) { return a *= b; }
    friend Decimal operator/(Decimal a, Decimal b) { return a /= b; }
    Decimal& operator+=(Decimal other);
    Decimal& operator-=(Decimal other) { return *this += -other; }
    Decimal& operator*=(Decimal other);
    Decimal& operator/=(Decimal other);

    friend constexpr auto operator<=>(Decimal, Decimal) = default;

private:
    using Units = __int128;

    static constexpr Units tenTo(int exponent) {
        std::int64_t power = 1;
        while (exponent-- > 0)
            power *= 10;
        return power;
    }

    static constexpr Decimal fromUnits(Units units) {
        Decimal value;
        value.units_ = units;
        return value;
    }

    friend consteval Decimal operator""_dec(const char* digits);

    Units units_ = 0;
};

/// `1502.50_dec` is read digit by digit, never through a floating-point number.
consteval Decimal operator""_dec(const char* digits) {
    Decimal::Units units = 0;
    int places = 0;
    for (bool fraction = false; *digits; ++digits) {
        if (*digits == '.') {
            fraction = true;
        } else if (*digits != '\'') {
            units = units * 10 + (*digits - '0');
            places += fraction;
        }
    }
    return Decimal::fromUnits(units * Decimal::tenTo(Decimal::maxPlaces - places));
}

} // namespace varenso
