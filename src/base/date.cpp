/*
 * Converts between calendar dates, day numbers and six-digit month texts, with `QDate` doing the
 * calendar arithmetic. The constructors funnel into the `QDate` one, which leaves the number at 0
 * outside 1801 to 9999. `toQDate` turns numbers below 4 into an invalid `QDate`, which `toString`
 * shows as empty text.
 */
#include "base/date.h"

#include "base/text.h"

namespace varenso {
namespace {

/// The Julian day of 28 December 1800, our day 0.
constexpr qint64 julianDayZero = 2'378'858;
constexpr int firstDayNumber = 4;

bool isSixDigits(QStringView text) {
    return text.size() == 6 && isDigits(text);
}

} // namespace

// Starting from 1 January lets overruns carry: 31 February 2023 becomes 1 February plus 30 days, 3
// March. Day 0 steps back a day, which `Month::lastDay` relies on.
Date::Date(int day, int month, int year) : Date{QDate{year, 1, 1}.addMonths(month - 1).addDays(day - 1)} {}

Date::Date(QDate date) {
    if (date.isValid() && date.year() >= 1801 && date.year() <= 9999)
        number_ = static_cast<int>(date.toJulianDay() - julianDayZero);
}

std::optional<Date> Date::exact(int day, int month, int year) {
    const Date date{QDate{year, month, day}};
    return date ? std::optional{date} : std::nullopt;
}

QDate Date::toQDate() const {
    return number_ >= firstDayNumber ? QDate::fromJulianDay(julianDayZero + number_) : QDate{};
}

QString Date::toString() const {
    const QDate date = toQDate();
    return date.isValid() ? QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year())
                          : QString{};
}

Month Month::fromYearFirst(QStringView digits) {
    // Only the digits are checked here: "202413" gives month 13, which `isValid` then rejects.
    return isSixDigits(digits) ? Month{digits.last(2).toInt(), digits.first(4).toInt()} : Month{};
}

Month Month::fromMonthFirst(QStringView digits) {
    return isSixDigits(digits) ? Month{digits.first(2).toInt(), digits.last(4).toInt()} : Month{};
}

QString Month::yearFirst() const {
    return QString::asprintf("%04d%02d", year_, month_);
}

QString Month::monthFirst() const {
    return QString::asprintf("%02d%04d", month_, year_);
}

QString Month::toString() const {
    return QString::asprintf("%02d/%04d", month_, year_);
}

} // namespace varenso
