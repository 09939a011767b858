/*
 * Pads values to fixed slots and computes check digits over them. The check digits share one loop
 * that sums weighted digits from the right, and then reduce the sum modulo 10 or 11. Slots for
 * digits and typed text throw rather than cut a value that is too wide.
 */
#include "bank/rules/bancos/digits.h"

#include "base/text.h"

namespace varenso::bancos {
namespace {

int valueOf(QChar character) {
    // asTyped pads with blanks, so a short branch code brings them into the sum.
    if (character == u' ')
        return 0;
    if (!isDigit(character))
        throw DoesNotFit{};
    return character.digitValue();
}

QChar digitOr(int value, QChar instead) {
    return value <= 9 ? QChar{u'0' + value} : instead;
}

/// Adds up what `term` makes of each digit times its weight.
int sumOfProducts(QStringView digits, std::initializer_list<int> weights, int (*term)(int product)) {
    int sum = 0;
    std::size_t place = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
        sum += term(valueOf(*digit) * weights.begin()[place++ % weights.size()]);
    return sum;
}

} // namespace

QString digits(std::int64_t number, int width) {
    return digits(QString::number(number), width);
}

QString digits(const QString& number, int width) {
    const QString result = shown(number, width);
    // shown only widens, so a number that is too long, or the minus sign of a negative one, is
    // caught here.
    if (result.size() != width || !isDigits(result))
        throw DoesNotFit{};
    return result;
}

QString asTyped(const QString& text, int width) {
    if (text.size() > width)
        throw DoesNotFit{};
    return text.leftJustified(width);
}

QString shown(const QString& number, int width) {
    QString significant = number.trimmed();
    while (significant.startsWith('0'))
        significant.remove(0, 1);
    return significant.rightJustified(width, '0');
}

int weightedSum(QStringView digits, std::initializer_list<int> weights) {
    return sumOfProducts(digits, weights, [](int product) { return product; });
}

QChar modulo10(QStringView digits) {
    // For 18, 8 x 2 = 16 counts as 7 and 1 x 1 as 1: the sum 8 gives digit 2.
    const int sum = sumOfProducts(digits, {2, 1}, [](int product) { return product / 10 + product % 10; });
    // A sum ending in 0 gives 10, which becomes 0.
    return digitOr(10 - sum % 10, '0');
}

QChar modulo11(QStringView digits, QChar instead) {
    return complement11(weightedSum(digits, {2, 3, 4, 5, 6, 7, 8, 9}), instead);
}

QChar remainder11(QStringView digits, QChar instead) {
    return digitOr(weightedSum(digits, {9, 8, 7, 6, 5, 4, 3, 2}) % 11, instead);
}

QChar complement11(int sum, QChar instead) {
    return digitOr(11 - sum % 11, instead);
}

} // namespace varenso::bancos
