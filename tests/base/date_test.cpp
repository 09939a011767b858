/*
 * Checks the day count, carrying and strict construction of Date, then the stepping, ordering and
 * stored six-digit forms of Month.
 */
#include "base/date.h"
#include "support/printers.h"

namespace varenso {

TEST(Date, CountsDaysFrom1801) {
    // Day 4 was a Thursday, so the count modulo 7 gives the weekday, with Sunday as 0.
    EXPECT_EQ(Date(1, 1, 1801).number(), 4);
    EXPECT_EQ(Date(26, 12, 2026).weekday(), 6);
    EXPECT_EQ(Date(1, 3, 2024) - Date(1, 2, 2024), 29);
    EXPECT_EQ(Date{}.toString(), "");
    EXPECT_EQ(Date{}.year(), 0);
}

TEST(Date, RunsOverUnlessAskedForExactly) {
    // February 2026 has 28 days, so day 31 lands 3 days into March.
    EXPECT_EQ(Date(31, 2, 2026).toString(), "03/03/2026");
    EXPECT_EQ(Date(5, 13, 2026).toString(), "05/01/2027");
    EXPECT_EQ(Date::exact(29, 2, 2026), std::nullopt);
    EXPECT_EQ(Date::exact(31, 12, 1800), std::nullopt);
}

TEST(Month, StepsOverYearsAndReadsBothStoredForms) {
    EXPECT_EQ(Month(12, 2026) + 1, Month::fromYearFirst(u"202701"));
    EXPECT_EQ(Month(1, 2027) - 1, Month::fromMonthFirst(u"122026"));
    EXPECT_LT(Month(12, 2024), Month(1, 2025));
    EXPECT_EQ(Month(2, 2024).lastDay(), Date(29, 2, 2024));
    EXPECT_FALSE(Month::fromYearFirst(u"2027-1").isValid());
}

} // namespace varenso
