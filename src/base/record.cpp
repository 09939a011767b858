#include "base/record.h"

#include "base/code_page.h"
#include "base/error.h"
#include "base/tax_number.h"
#include "base/text.h"

namespace varenso {
namespace {

/// Marks a position as not written. No field can hold it, being a control character.
constexpr char unwritten = '\0';

int widthOf(int first, int last) {
    return std::max(last - first + 1, 0);
}

[[noreturn]] void doesNotFit(int first, int last, const QString& value) {
    throw Error{
        Fault::OutOfRange,
        QString{"O valor %3 não cabe nas posições %1 a %2 do registro"}.arg(first).arg(last).arg(value)};
}

[[noreturn]] void badLayout(qsizetype first, qsizetype last) {
    throw Error{Fault::OtherLayout,
                QString{"Leiaute do registro inválido nas posições %1 a %2"}.arg(first).arg(last)};
}

} // namespace

FixedRecord::FixedRecord(int width) : bytes_{width, unwritten} {}

FixedRecord& FixedRecord::literal(int first, int last, const QString& value) {
    const int width = widthOf(first, last);
    const bool inside = first >= 1 && width > 0 && last <= bytes_.size();
    if (!inside || value.size() != width || bytes_.sliced(first - 1, width).count(unwritten) != width)
        badLayout(first, last);
    bytes_.replace(first - 1, width, cp1252::encode(withoutControls(value)));
    return *this;
}

FixedRecord& FixedRecord::text(int first, int last, const QString& value) {
    return literal(first, last, fitted(value, widthOf(first, last)));
}

FixedRecord& FixedRecord::digits(int first, int last, std::int64_t number) {
    if (number < 0)
        doesNotFit(first, last, QString::number(number));
    return digits(first, last, QString::number(number));
}

FixedRecord& FixedRecord::digits(int first, int last, const QString& number) {
    const int width = widthOf(first, last);
    const QString padded = bareTaxNumber(number).rightJustified(width, u'0');
    const QString excess = padded.chopped(width);
    if (excess.count(u'0') != excess.size())
        doesNotFit(first, last, number);
    return literal(first, last, padded.last(width));
}

FixedRecord& FixedRecord::cents(int first, int last, Decimal amount) {
    const QString cents = QString::number(amount.cents());
    if (cents.startsWith(u'-') || cents.size() > widthOf(first, last))
        doesNotFit(first, last, amount.toString(2).replace(u'.', u','));
    return digits(first, last, cents);
}

FixedRecord& FixedRecord::date(int first, int last, Date day) {
    const QString year =
        widthOf(first, last) == 6 ? zeroPadded(day.year() % 100, 2) : zeroPadded(day.year(), 4);
    return literal(first, last, zeroPadded(day.day(), 2) + zeroPadded(day.month(), 2) + year);
}

FixedRecord& FixedRecord::blanks(int first, int last) {
    return text(first, last, {});
}

FixedRecord& FixedRecord::zeros(int first, int last) {
    return digits(first, last, 0);
}

FixedRecord& FixedRecord::blanksElsewhere() {
    bytes_.replace(unwritten, ' ');
    return *this;
}

QByteArray FixedRecord::bytes() const {
    if (bytes_.contains(unwritten))
        badLayout(bytes_.indexOf(unwritten) + 1, bytes_.lastIndexOf(unwritten) + 1);
    return bytes_;
}

} // namespace varenso
