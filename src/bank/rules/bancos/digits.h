#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>

/// The slots and check digits of which slip numbers and bar codes are made.
namespace varenso::bancos {

/// Thrown when a value is too wide for its slot, or is not a number.
struct DoesNotFit {};

/// Exactly `width` digits, with leading zeros. A blank text is 0.
QString digits(std::int64_t number, int width);
QString digits(const QString& number, int width);
/// The characters as typed, filled with blanks. Cutting an account short would name another, so it is
/// refused.
QString asTyped(const QString& text, int width);
/// For the boxes that only people read: at least `width` characters, and a check letter stays a letter.
QString shown(const QString& number, int width);

/// The digits times their weights, added up. The weights repeat from the rightmost digit; a blank counts as
/// 0.
int weightedSum(QStringView digits, std::initializer_list<int> weights);

/// Weights 2 and 1, with the digits of each product added up.
QChar modulo10(QStringView digits);
/// Weights 2 to 9; 11 less the remainder, or `instead` when that is not one digit.
QChar modulo11(QStringView digits, QChar instead);
/// Weights 9 down to 2; the remainder itself, or `instead` when it is 10.
QChar remainder11(QStringView digits, QChar instead);
/// 11 less the remainder of `sum`, or `instead` when that is not one digit.
QChar complement11(int sum, QChar instead);

} // namespace varenso::bancos
