/*
 * Prints the rows of a query as a report with columns, break groups and totals. The constructor of
 * QueryReport settles the paper, then the columns, then header and footer; the order matters,
 * because the column width comes from the paper and the header from the columns. Then print walks
 * the rows once, compares each with the one before, opens and closes groups where the break value
 * changes, and feeds the running totals that endGroup prints. Report, grid and setup are held by
 * reference and must outlive the object, which lives for one call of printQuery.
 */
#include "listings/query/pages/qbe_relatorio.h"

#include "base/clock.h"
#include "base/error.h"
#include "ui/look/window_theme.h"

namespace varenso {
namespace {

// In millimetres.
constexpr int leastColumnWidth = 3;
// Blank space at the right of each column, taken out of its pitch. At the least pitch of 3 a cell
// still keeps 1 mm for its text.
constexpr int gutter = 2;
constexpr int titlesTop = 12;
constexpr double titleLine = 5.4;
constexpr int mostTitleLines = 9;
constexpr int footerHeight = 13;
constexpr int leastPageHeight = 60;
constexpr double thinLine = 0.2, thickLine = 0.5;

// "D" goes to the right as "R" does. An empty or unknown letter is no error and falls to the
// natural alignment.
TextAlign alignmentOf(const ResultColumn& column) {
    if (column.justify == "L")
        return TextAlign::Left;
    if (column.justify == "C")
        return TextAlign::Centre;
    return column.justify == "R" || column.justify == "D" ? TextAlign::Right : TextAlign::Natural;
}

class QueryReport {
public:
    QueryReport(Report& report, const QbeGrid& grid, const QbeSetup& setup)
        : report_{report}, grid_{grid}, setup_{setup} {
        setPaper();
        chooseColumns();
        report.setHeader(header());
        report.setFooter(footer());
    }

    // Without break columns all rows form one group, so the totals come out once, after the last
    // row.
    void print(const std::vector<AnyRow>& rows, Progress& progress) {
        progress.start(std::ssize(rows));
        const Row* previous = nullptr;
        for (const AnyRow& row : rows) {
            // The old group closes before the new row is printed, since printDetail adds that row
            // to the totals which endGroup is about to show.
            if (previous && breaksBetween(*previous, *row))
                endGroup();
            if (!previous || breaksBetween(*previous, *row))
                beginGroup(*row);
            printDetail(*row);
            // A bare pointer is enough, as the vector keeps its rows for the whole loop.
            previous = row.get();
            progress.step();
        }
        if (previous)
            endGroup();
    }

private:
    // A running total under one printed column. `column` is an index into columns_, and `restarts`
    // tells endGroup whether to begin afresh or let the figure run on through the groups.
    struct Total {
        int column;
        bool restarts;
        QueryTotal total;
    };

    // What the margins leave must hold one column of the least width and 60 mm of height.
    // Otherwise the constructor throws before a header is set or a row printed.
    void setPaper() {
        const QbeSetup::Layout& sheet = setup_.layout;
        if (sheet.width - sheet.left - sheet.right < std::max(sheet.narrowestColumn, leastColumnWidth) ||
            sheet.height - sheet.top - sheet.bottom < leastPageHeight)
            throw Error::refusal("O relatório não cabe no papel.|Confira o tamanho e as margens nas Opções.",
                                 "Erro");
        const QSizeF size{QSize{sheet.width, sheet.height}};
        report_.setPaper({size.width(), size.height(), sheet.width > sheet.height},
                         QMargins{sheet.left, sheet.top, sheet.right, sheet.bottom});
    }

    void chooseColumns() {
        const int room = qRound(report_.width());
        const auto shown = std::ranges::count_if(grid_.fields(), shows, &QbeColumn::combined);
        // The width is shared evenly, then held between the limits of the layout. With 190 mm,
        // limits of 20 and 60 and 5 columns, the pitch is 38 and all fit. With 12 columns the
        // share of 15 is raised to 20, and only the first 9 are printed. The inner maximum avoids
        // a division by zero when no column is shown.
        const int share = std::min(room / std::max(static_cast<int>(shown), 1), setup_.layout.widestColumn);
        pitch_ = std::max({share, setup_.layout.narrowestColumn, leastColumnWidth});

        for (const QbeColumn& column : grid_.fields()) {
            if (std::ssize(columns_) == room / pitch_)
                break;
            if (column.breaks)
                breaks_.emplace_back(column, *grid_.table);
            if (shows(column.combined))
                columns_.emplace_back(column, *grid_.table);
        }
        // Runs after columns_ is complete, because a total refers to its column by index. A column
        // that found no room on the paper gets no total.
        for (int index = 0; index < std::ssize(columns_); ++index)
            if (totals(columns_[index].combined))
                totals_.push_back({index, restarts(columns_[index]), QueryTotal{columns_[index].combined}});
    }

    /// A total restarts when a break stands in its own row of the grid.
    bool restarts(const QbeColumn& column) const {
        // Rows past grid_.rows may hold old modes and are left out. A sum in row 1 restarts if a
        // break also stands in row 1; with the break in row 2 alone it runs on.
        for (int row = 0; row < grid_.rows; ++row) {
            const auto breaksHere = [row](const QbeColumn& other) {
                return other.modes.at(row) == QbeMode::OnBreak;
            };
            if (totals(column.modes.at(row)) && std::ranges::any_of(breaks_, breaksHere))
                return true;
        }
        return false;
    }

    QColor colour(QbeSetup::ReportColour which) const {
        const QColor chosen = storedColour(setup_.reportColours.at(which));
        return chosen.isValid() ? chosen : ink::black;
    }
    TextStyle body(QbeSetup::ReportColour which) const {
        return arial(std::max(setup_.wording.fontSize, 1)).colored(colour(which));
    }
    TextStyle title(QbeSetup::ReportColour which) const { return arial(11).bold().colored(colour(which)); }
    // With a pitch of 38, column 2 starts at 76 and is 36 wide.
    BandArea cell(int column, double y, double height = 0) const {
        return {column * pitch_, y, pitch_ - gutter, height};
    }

    // Measures the lines by setting the headers in a trial band that is not printed. The tallest
    // header is divided by the height of a single "M", so 15 against 5 makes three lines. The cap
    // bounds the height of the page header.
    int titleLines() const {
        Band trial = report_.band();
        const TextStyle style = title(QbeSetup::Heading);
        const double oneLine = trial.paragraph({0, 0, report_.width()}, "M", style);
        double tallest = 0;
        for (const ResultColumn& column : columns_)
            tallest = std::max(tallest, trial.paragraph(cell(0, 0), column.header, style));
        return std::min(qRound(tallest / oneLine), mostTitleLines);
    }

    Band header() const {
        const auto& texts = setup_.wording.texts;
        const double titlesHeight = titleLines() * titleLine;
        // Two title lines take 10.8, so 12 + 10.8 + 2 = 24.8 is cut to 24, and 3 more make 27. The
        // rule at 25 then clears the titles, which end at 22.8.
        Band band = report_.band(static_cast<int>(titlesTop + titlesHeight + 2) + 3);
        band.text({0, 0, band.width()}, texts[QbeSetup::TitleText] + u' ' + grid_.table->label(),
                  title(QbeSetup::Title).sized(14));
        band.text({0, 6.5, band.width()},
                  texts[QbeSetup::TimeText] + now().toString("  dd/MM/yyyy  HH:mm:ss"),
                  arial(8).colored(colour(QbeSetup::Time)));
        for (int index = 0; const ResultColumn& column : columns_)
            band.paragraph(cell(index++, titlesTop, titlesHeight), column.header,
                           title(QbeSetup::Heading).underlined().aligned(alignmentOf(column)));
        band.rule(band.height() - 2, {totals_.empty() ? thinLine : thickLine, colour(QbeSetup::Lines)});
        return band;
    }

    Band footer() const {
        Band band = report_.band(footerHeight);
        band.pageNumber({0, 6, band.width()}, setup_.wording.texts[QbeSetup::PageText] + " {n}",
                        arial(8).colored(colour(QbeSetup::Page)).right());
        return band;
    }

    /// Of several break columns, the last decides.
    bool breaksBetween(const Row& a, const Row& b) const {
        return !breaks_.empty() && breaks_.back().valueIn(a) != breaks_.back().valueIn(b);
    }

    void beginGroup(const Row& row) {
        if (breaks_.empty())
            return;
        Band band = report_.band();
        const double pitch = std::min<double>(pitch_, band.width() / 2);
        double x = 0, y = 2;
        for (const ResultColumn& column : breaks_) {
            // Title and value take a pitch each, and the pitch is at most half the band, so one
            // pair fits on any line. At 190 wide and a pitch of 38, two pairs fill 152 and the
            // third moves down. The new line starts at the band's present height, below the
            // tallest paragraph so far.
            if (x + 2 * pitch > band.width()) {
                x = 0;
                y = band.height();
            }
            const double width = std::max(pitch - gutter, 1.0);
            band.paragraph({x, y, width}, column.header + u':', title(QbeSetup::BreakTitle));
            band.paragraph({x + pitch, y, width}, column.textOf(column.valueIn(row)),
                           title(QbeSetup::BreakValue));
            x += 2 * pitch;
        }
        band.pad(2);
        // Keeps the heading from standing alone at the foot of a page, away from its first row.
        report_.print(band, KeepWith::Next);
    }

    void printDetail(const Row& row) {
        const TextStyle plain = body(QbeSetup::Detail);
        Band band = report_.band();
        // Keeps the line of a row whose cells are all blank.
        band.pad(plain.face.em() * 1.2);
        for (int index = 0; const ResultColumn& column : columns_) {
            const QString text = column.textOf(column.valueIn(row));
            const TextStyle style = plain.aligned(alignmentOf(column));
            // Only texts are set as paragraphs, which can make the row higher. Other values go in
            // as a single text. Either branch moves the index on once.
            if (column.shownAs.kind() == Picture::Kind::Text)
                band.paragraph(cell(index++, 0), text, style);
            else
                band.text(cell(index++, 0), text, style.whole());
        }
        band.pad(0.5);
        report_.print(band);
        // Totals take the value itself and not its printed text, so the picture's rounding does
        // not enter them.
        for (Total& total : totals_)
            total.total.add(columns_[total.column].valueIn(row));
    }

    void endGroup() {
        const auto labelOf = [this](const Total& total) {
            return setup_.labelOf(total.total.mode()).trimmed();
        };
        const bool labelled =
            std::ranges::any_of(totals_, [&](const Total& total) { return !labelOf(total).isEmpty(); });
        // The lower rule must clear what stands above it. Values fill 3 to 7, so 8 is enough
        // without labels; labels start at 7 and push it to 13. One label that is not blank makes
        // the room for all.
        const int bottom = totals_.empty() ? 1 : labelled ? 13 : 8;
        Band band = report_.band(bottom + 1);
        band.rule(1, {thinLine, colour(QbeSetup::Lines)});
        for (Total& total : totals_) {
            const ResultColumn& column = columns_[total.column];
            const TextStyle style = arial(8).aligned(alignmentOf(column));
            band.text(cell(total.column, 3, 4), total.total.text(column),
                      style.bold().whole().colored(colour(QbeSetup::TotalValue)));
            band.text(cell(total.column, 7), labelOf(total), style.colored(colour(QbeSetup::TotalLabel)));
            // Reset only after printing. With group sums of 10 and 5, a restarting total shows 10
            // and 5, and one that runs on shows 10 and 15.
            if (total.restarts)
                total.total = QueryTotal{total.total.mode()};
        }
        if (!totals_.empty())
            band.rule(bottom, {thickLine, colour(QbeSetup::Lines)});
        report_.print(band, KeepWith::Previous);
        if (setup_.layout.pageAtBreak)
            report_.newPage();
    }

    Report& report_;
    const QbeGrid& grid_;
    const QbeSetup& setup_;
    /// From one column to the next.
    int pitch_ = 0;
    std::vector<ResultColumn> columns_, breaks_;
    std::vector<Total> totals_;
};

} // namespace

void printQuery(Report& report, const QbeGrid& grid, const QbeSetup& setup, const std::vector<AnyRow>& rows,
                Progress& progress) {
    QueryReport{report, grid, setup}.print(rows, progress);
}

} // namespace varenso
