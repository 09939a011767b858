#pragma once

#include <QString>

#include <cstdint>

namespace varenso {

/// 0 to 9 only; `QChar::isDigit` also takes the digits of other scripts.
constexpr bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
/// One digit or more, and nothing else.
bool isDigits(QStringView text);
QString digitsOf(QStringView text);

/// `zeroPadded(42, 6)` is "000042". A longer number is never cut.
QString zeroPadded(std::int64_t number, int width);
/// A count and the word that it takes: `counted(1, "boleto", "boletos")` is "1 boleto", with 3 "3 boletos".
QString counted(std::int64_t count, QStringView one, QStringView many);
/// Cut, or filled with blanks, to exactly `width` characters.
QString fitted(QStringView text, int width);
/// Without its trailing blanks.
QString clipped(QStringView text);

/// Line breaks, tabs and all other control characters become blanks.
QString withoutControls(QStringView text);
/// Printable ASCII of the same length and case: "São João, 1º" gives "Sao Joao, 1o". The rest becomes blanks.
QString toAscii(QStringView text);

} // namespace varenso
