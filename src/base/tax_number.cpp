/*
 * Strips, recognises, verifies and formats Brazilian tax numbers. The public functions start from
 * bareTaxNumber, so punctuation and letter case in the input do not matter.
 */
#include "base/tax_number.h"

#include "base/text.h"

namespace varenso {

QString bareTaxNumber(QStringView typed) {
    // Capitals come first, since the filter would drop small letters.
    return typed.toString().toUpper().removeIf([](QChar c) { return !isDigit(c) && (c < u'A' || c > u'Z'); });
}

bool isCpf(QStringView typed) {
    return bareTaxNumber(typed).size() == 11;
}

bool isCnpj(QStringView typed) {
    return bareTaxNumber(typed).size() == 14;
}

namespace {

/// The digit that follows `body`, weighed from its right by the weights that repeat.
int checkDigit(QStringView body, int highestWeight) {
    // For "123456789" with highestWeight 11 the weights run from 2 at the 9 to 10 at the 1. The
    // sum is 210, which leaves 1 and gives the digit 0. With highestWeight 9 the weight returns to
    // 2 after eight places.
    int sum = 0;
    for (qsizetype place = 0; place < body.size(); ++place)
        sum += (body[body.size() - 1 - place].unicode() - u'0') * (2 + place % (highestWeight - 1));
    // A remainder of 0 or 1 would give 11 or 10, which is no single digit.
    return sum % 11 < 2 ? 0 : 11 - sum % 11;
}

bool endsInItsCheckDigits(QStringView bare, int highestWeight) {
    const qsizetype length = bare.size();
    if (!isDigits(bare.right(2)))
        return false;
    // The second digit is weighed over a body that already includes the first.
    return checkDigit(bare.left(length - 2), highestWeight) == bare[length - 2].digitValue() &&
           checkDigit(bare.left(length - 1), highestWeight) == bare[length - 1].digitValue();
}

} // namespace

bool hasValidCheckDigits(QStringView typed) {
    const QString bare = bareTaxNumber(typed);
    // A number of one digit repeated passes the sums, but the tax office gives none.
    if (bare.isEmpty() || bare.count(bare[0]) == bare.size())
        return false;
    // isCpf looks at length alone, so eleven characters with a letter among them must be turned
    // away here.
    if (isCpf(bare))
        return isDigits(bare) && endsInItsCheckDigits(bare, 11);
    return isCnpj(bare) && endsInItsCheckDigits(bare, 9);
}

QString formattedTaxNumber(QStringView typed) {
    QString bare = bareTaxNumber(typed);
    // Inserted from right to left, so that the earlier positions still count in the bare number.
    if (isCpf(bare))
        return bare.insert(9, u'-').insert(6, u'.').insert(3, u'.');
    if (isCnpj(bare))
        return bare.insert(12, u'-').insert(8, u'/').insert(5, u'.').insert(2, u'.');
    return typed.trimmed().toString();
}

} // namespace varenso
