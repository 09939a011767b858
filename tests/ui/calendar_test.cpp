/*
 * Opens the calendar from a date entry, drives it by keys, clicks and typed numbers, and checks
 * its title and the date that comes back. openOn ties the entry to `date`; Return or a click on a
 * day takes a new date, and Escape keeps the old one.
 */
#include "support/window_test.h"

namespace varenso {
namespace {

class CalendarTest : public WindowTest {
protected:
    Clerk& openOn(Date start) {
        date = start;
        clerk.start([this](Activity& activity) -> Task<> {
            ParameterWindow window{activity, {"Datas", "Datas"}};
            window.entry("Data:", date);
            co_await window.accepted();
        });
        return clerk.press("Seleciona data");
    }

    /// The heading above a day's cell.
    QString weekdayOf(const QString& day) const {
        // The heading is matched by position: its left edge must lie within the width of the cell.
        // A day that the month lacks has no visible cell and gives an empty text.
        const QWidget& window = clerk.window().widget();
        for (const QPushButton* cell : window.findChildren<QPushButton*>())
            if (cell->isVisible() && cell->text() == day)
                for (const QLabel* heading : cell->parentWidget()->findChildren<QLabel*>())
                    if (heading->x() >= cell->x() && heading->x() < cell->geometry().right())
                        return heading->text();
        return {};
    }

    Date date;
};

TEST_F(CalendarTest, ShowsTheMonthAndMovesByKey) {
    EXPECT_EQ(openOn({15, 3, 2025}).title(), "Março 2025");
    EXPECT_EQ(weekdayOf("1"), "Sá");
    EXPECT_EQ(weekdayOf("31"), "2º");
    EXPECT_EQ(clerk.key(Qt::Key_Up).key(Qt::Key_Return).text("Data"), "01/02/2025");

    // Page Up goes a year back, Down a month on and Left a day back: 01/02/2025, 01/02/2024,
    // 01/03/2024, 29/02/2024.
    clerk.key(Qt::ALT | Qt::Key_Down).key(Qt::Key_PageUp).key(Qt::Key_Down).key(Qt::Key_Left);
    EXPECT_EQ(weekdayOf("30"), "");
    EXPECT_EQ(clerk.key(Qt::Key_Return).text("Data"), "29/02/2024");
    EXPECT_EQ(clerk.press("Seleciona data").key(Qt::Key_Right).press("10").text("Data"), "10/03/2024");
    EXPECT_EQ(clerk.press("Seleciona data").press("Dia Atual").key(Qt::Key_Escape).text("Data"),
              "10/03/2024");
    EXPECT_EQ(clerk.focused(), "Data:");
}

TEST_F(CalendarTest, TypedMonthsWrapAndEarlyYearsAreRefused) {
    EXPECT_EQ(openOn({}).title(), "Dezembro 2026");
    // A month past either end carries into the year: 13 of 2026 is January 2027, and 0 of 2027 is
    // December 2026.
    EXPECT_EQ(clerk.fill("Mês", "13").title(), "Janeiro 2027");
    EXPECT_EQ(clerk.fill("Mês", "0").title(), "Dezembro 2026");
    clerk.focus("Ano").type("1800\n").answer("before the year 1801");
    EXPECT_EQ(clerk.title(), "Janeiro 1801");
    clerk.key(Qt::Key_Left).answer("before the year 1801").key(Qt::Key_Escape);
    EXPECT_EQ(date, today()) << "a blank date comes back as today";
}

} // namespace
} // namespace varenso
