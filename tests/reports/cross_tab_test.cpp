/*
 * Checks grids that sum values by row code and column name, by printing them and reading the text
 * back from the pages. Each test fills the grid and changes the settings, and each call to the
 * fixture's page builder lays the report out afresh, so settings can change between calls.
 */
#include "base/error.h"
#include "base/progress.h"
#include "print/report.h"
#include "reports/cross_tab/grid_pages.h"
#include "support/pdf.h"
#include "support/sandbox.h"

namespace varenso {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

class CrossTabTest : public testing::Test {
protected:
    // Rows arrive out of order and one name differs in letter case, so sorting and grouping both
    // have work to do.
    void addRents() {
        grid.add(2, "ALUGUEL", 800);
        grid.add(1, "IPTU", 50);
        grid.add(1, "ALUGUEL", 1000);
        grid.add(1, "Aluguel", 1000);
    }

    void fill(int rows, int columns) {
        // Starting at 10 gives the names two digits each, which sort as text in the same order as
        // by number.
        for (int row = 1; row <= rows; ++row)
            for (int column = 10; column < 10 + columns; ++column)
                grid.add(row, QString{"CONTA DE NUMERO %1"}.arg(column), 0.10_dec);
    }

    Document pages() const {
        const GridCaptions captions{"Grade", "Nome", [](int code) { return QString{"L%1"}.arg(code); }};
        Report report;
        Progress progress;
        printGrid(tableOf(grid, captions, settings), settings, report, progress);
        return report.finish();
    }

    /// The lines between the title and the page number.
    QStringList table() const {
        // Takes the last line to be the page number and drops it along with the title.
        const QStringList lines = PdfReader{pages()}.lines();
        return lines.first(lines.size() - 1).sliced(lines.indexOf("Grade") + 1);
    }

    Sandbox sandbox;
    CrossTab grid;
    GridSettings settings;
};

TEST_F(CrossTabTest, SumsRowsByCodeAndColumnsByName) {
    addRents();
    EXPECT_THAT(table(), ElementsAre("Nome ALUGUEL IPTU Total", "L1 2.000,00 50,00 2.050,00",
                                     "L2 800,00 800,00", "Total 2.800,00 50,00 2.850,00"));
    // The line break after the 1 rules out a second number, which is for grids several pages wide.
    EXPECT_FALSE(pages().pages[0].find("Página:  1\n").isEmpty());
}

TEST_F(CrossTabTest, OtherStatisticsAreOfTheValuesAndNotOfTheCells) {
    addRents();
    // The average for ALUGUEL is 2.800 over its 3 values, or 933,33; over its 2 cells it would be
    // 1.400.
    for (const auto& [statistic, totals] : {std::pair{Statistic::Count, "Total 3 1 4"},
                                            {Statistic::Average, "Total 933,33 50,00 712,50"},
                                            {Statistic::Least, "Total 800,00 50,00 50,00"},
                                            {Statistic::Greatest, "Total 1.000,00 50,00 1.000,00"}}) {
        settings.statistic = statistic;
        EXPECT_EQ(table().last(), totals);
    }
}

TEST_F(CrossTabTest, WithholdsFiguresOfTooFewValuesAndLabelsTheRest) {
    addRents();
    settings.minimumCount = 2;
    settings.withheldTotal = "n/d";
    settings[GridText::Label].text = "R$";
    settings.labelGap = 2;
    settings[GridText::Empty].text = "-";
    // L1 has two rents but one IPTU, which is starred. L2 has one rent, so its total is withheld
    // too, and no IPTU at all, which shows as the empty mark.
    EXPECT_THAT(table().sliced(1), ElementsAre("L1 2.000,00 R$ * 2.050,00 R$", "L2 * - n/d",
                                               "Total 2.800,00 R$ n/d 2.850,00 R$"));
}

TEST_F(CrossTabTest, SortsByTotalAndShowsSharesWithoutTotals) {
    addRents();
    settings.rowOrder.byTotal = settings.columnOrder.descending = true;
    settings.share = GridSettings::Share::OfColumn;
    settings.rowTotals = settings.columnTotals = settings.grandTotal = false;
    // Shares are worked out and rows sorted by totals that are not printed: 800 of 2.800 is
    // 28,57%.
    EXPECT_THAT(table(), ElementsAre("Nome IPTU ALUGUEL", "L2 28,57%", "800,00", "L1 100,00% 71,43%",
                                     "50,00 2.000,00"));
}

TEST_F(CrossTabTest, AWideGridGoesDownAndThenAcrossWithRowTotalsAtTheEnd) {
    fill(40, 20);
    settings.landscape = true;
    const Document document = pages();
    QStringList numbers;
    qsizetype cells = 0;
    for (const Page& page : document.pages) {
        const QStringList texts = page.text().split(u'\n');
        numbers << texts.filter("Página:");
        cells += texts.count("0,10");
        EXPECT_THAT(texts, Contains("Nome"));
        // Row totals, 20 times 0,10, belong to the last of the three pages across.
        EXPECT_EQ(texts.contains("2,00"), numbers.last().endsWith("-3"));
    }
    EXPECT_THAT(numbers, ElementsAre("Página:  1-1", "Página:  2-1", "Página:  1-2", "Página:  2-2",
                                     "Página:  1-3", "Página:  2-3"));
    EXPECT_EQ(cells, 40 * 20);
    // 40 rows give 4,00 a column and 80,00 for the grid, printed once, on the last page.
    EXPECT_THAT(PdfReader{document}.lines(6).filter("4,00 80,00"), SizeIs(1));
}

TEST_F(CrossTabTest, ShrinksToOnePageButNotPastReading) {
    fill(45, 12);
    settings.landscape = true;
    settings.shrinkToWidth = settings.shrinkToHeight = true;
    EXPECT_EQ(PdfReader{pages()}.pageCount(), 1);
    fill(200, 12);
    // Shrinking has a floor, so a grid this long runs on to more pages.
    EXPECT_GT(PdfReader{pages()}.pageCount(), 1);
}

TEST_F(CrossTabTest, RefusesWhenNoColumnFits) {
    addRents();
    // The label widens the row headings until no column fits beside them.
    settings[GridText::TotalsLine].text = QString{80, u'W'};
    EXPECT_THROW(pages(), Error);
}

} // namespace
} // namespace varenso
