#pragma once

#include "base/range.h"

#include <QDate>
#include <QString>

#include <compare>
#include <optional>

namespace varenso {

/// A day number: 4 is 1 January 1801, and 0 is no date.
class Date {
public:
    constexpr Date() = default;
    /// A day or month beyond its range runs over: 31 February is early in March, month 13 is next January.
    Date(int day, int month, int year);
    /// No date when `date` is invalid or before 1801.
    explicit Date(QDate date);

    static constexpr Date fromNumber(int number) {
        Date date;
        date.number_ = number;
        return date;
    }
    /// That very day, or nothing when the calendar has no such day.
    static std::optional<Date> exact(int day, int month, int year);

    constexpr int number() const { return number_; }
    constexpr explicit operator bool() const { return number_ != 0; }

    /// These are 0 for no date.
    int day() const { return toQDate().day(); }
    int month() const { return toQDate().month(); }
    int year() const { return toQDate().year(); }
    /// 0 is Sunday, 6 is Saturday.
    constexpr int weekday() const { return number_ % 7; }

    QDate toQDate() const;
    /// dd/mm/yyyy; empty for no date.
    QString toString() const;

    friend constexpr Date operator+(Date date, int days) { return fromNumber(date.number_ + days); }
    friend constexpr Date operator-(Date date, int days) { return fromNumber(date.number_ - days); }
    friend constexpr int operator-(Date a, Date b) { return a.number_ - b.number_; }
    friend constexpr auto operator<=>(Date, Date) = default;

private:
    int number_ = 0;
};

/// A month of a year. The default, with year and month 0, is no month.
class Month {
public:
    constexpr Month() = default;
    constexpr Month(int month, int year) : year_{year}, month_{month} {}
    explicit Month(Date date) : Month{date.month(), date.year()} {}

    /// From the six digits that tables keep, YYYYMM or MMYYYY. No month when the text is anything else.
    static Month fromYearFirst(QStringView digits);
    static Month fromMonthFirst(QStringView digits);

    constexpr int month() const { return month_; }
    constexpr int year() const { return year_; }
    /// The month is 1 to 12, and the year has four digits and is 1801 or later.
    constexpr bool isValid() const { return month_ >= 1 && month_ <= 12 && year_ >= 1801 && year_ <= 9999; }

    Date firstDay() const { return {1, month_, year_}; }
    Date lastDay() const { return {0, month_ + 1, year_}; }
    Range<Date> days() const { return {firstDay(), lastDay()}; }

    /// YYYYMM, which sorts by time.
    QString yearFirst() const;
    /// MMYYYY.
    QString monthFirst() const;
    /// mm/yyyy.
    QString toString() const;

    friend constexpr Month operator+(Month from, int months) {
        const int index = from.year_ * 12 + from.month_ - 1 + months;
        return {index % 12 + 1, index / 12};
    }
    friend constexpr Month operator-(Month from, int months) { return from + -months; }
    constexpr Month& operator++() { return *this = *this + 1; }
    friend constexpr auto operator<=>(Month, Month) = default;

private:
    int year_ = 0;
    int month_ = 0;
};

} // namespace varenso
