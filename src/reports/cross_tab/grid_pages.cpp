/*
 * Spreads a table of worded cells over as many pages as it needs, across and down, and prints it.
 * `GridLayout` measures the rows once at full size; after that a single factor shrinks widths,
 * heights, padding and type alike. Columns are split into sets by width, and each set is printed
 * with all the rows before the next one starts. The order matters: the report gets its paper,
 * header and footer first, the shrinking then reads its width and room, and only then are the
 * columns shared out.
 */
#include "reports/cross_tab/grid_pages.h"

#include "base/error.h"
#include "base/progress.h"
#include "print/heading.h"
#include "print/typesetting.h"

#include <algorithm>
#include <numeric>

namespace varenso {
namespace {

/// A grid is not shrunk past this type; what still does not fit goes on further pages.
constexpr double smallestPoints = 4.5;
// Absorbs rounding, so that a grid shrunk to exactly the page's room still counts as fitting.
constexpr double tolerance = 0.001;
constexpr Stroke gridStroke{0.15, ink::silver};

/// The columns of one page across. The first is always that of the rows' titles.
using ColumnSet = std::vector<std::size_t>;

double widthOf(const StyledText& text) {
    return textWidth(text.text, text.style.face);
}

double heightOf(const GridLine& line) {
    // A line without a label takes its height from the text alone, however large the label's type
    // is.
    const double ofLabel = line.label.text.isEmpty() ? 0 : lineHeightOf(line.label.style.face);
    return std::max(lineHeightOf(line.text.style.face), ofLabel);
}

/// Measures the table once, at its full size. Everything in it shrinks in proportion, by `scale_`.
class GridLayout {
public:
    GridLayout(const GridTable& table, const GridSettings& settings)
        : padding_{QSizeF{1.5, 0.7} * settings.spaceScale / 100},
          labelGap_(settings.labelGap),
          widths_(table.headings.cells.size()) {
        measure(table.headings);
        for (const GridRow& row : table.rows)
            measure(row);
    }

    // Columns of 380 in all and a room of 190 ask for 0.5. With 8-point type the floor is 4.5 / 8
    // = 0.5625, so the grid stays 213.75 wide and is split across pages.
    void shrinkToWidth(double room) { shrink(room / std::reduce(widths_.begin(), widths_.end())); }
    void shrinkToHeight(double room) { shrink(room / height_); }

    double height(const GridRow& row) const {
        double tallest = 0;
        for (const GridCell& cell : row.cells)
            tallest = std::max(tallest,
                               std::transform_reduce(cell.begin(), cell.end(), 0.0, std::plus{}, heightOf));
        return (tallest + 2 * padding_.height()) * scale_;
    }

    // Column 0 opens every page and the others fill the room beside it. With a room of 190, titles
    // of 40 and three columns of 60, about 150 is left, so the sets are {0, 1, 2} and {0, 3}.
    std::vector<ColumnSet> pagesAcross(double room) const {
        const double besideTitles = room - width(0) + tolerance;
        std::vector<ColumnSet> pages;
        // Below any width, so that the first column opens a page.
        double left = -1;
        for (std::size_t column = 1; column < widths_.size(); ++column) {
            if (width(column) > besideTitles)
                throw Error::refusal(
                    "The report is too wide. Not even 1 column will fit across!||Try using one of: Landscape, "
                    "Shrink to Page, larger Paper Size, use smaller Picture like @S10 to reduce the row title width.",
                    "Erro na Grade");
            if (width(column) > left) {
                pages.push_back({0});
                left = besideTitles;
            }
            pages.back().push_back(column);
            left -= width(column);
        }
        return pages;
    }

    Band bandOf(const GridRow& row, const ColumnSet& columns, const Report& report) const {
        Band band = report.band(height(row));
        double x = 0;
        for (const std::size_t column : columns) {
            band.box({x, 0, width(column), band.height()}, {row.shaded ? ink::mist : QColor{}, gridStroke});
            draw(band, row.cells[column], x, width(column));
            x += width(column);
        }
        return band;
    }

private:
    // Runs while `scale_` is still 1, so `height_` and `widths_` are full-size. The headings set
    // the number of columns, and a row needs at least as many cells.
    void measure(const GridRow& row) {
        height_ += height(row);
        for (std::size_t column = 0; column < widths_.size(); ++column) {
            for (const GridLine& line : row.cells[column]) {
                const double needed = widthOf(line.text) + labelRoom(line) + 2 * padding_.width();
                widths_[column] = std::max(widths_[column], needed);
                leastPoints_ = std::min(leastPoints_, line.text.style.face.points);
            }
        }
    }

    // Never enlarges, and keeps the smaller of two shrinks, so their order is free. Type of 4.2
    // points (6 at 70%) has a floor of 4.5 / 4.2, which is above 1 and leaves the grid at full
    // size.
    void shrink(double to) { scale_ = std::min(scale_, std::max(to, smallestPoints / leastPoints_)); }

    double width(std::size_t column) const { return widths_[column] * scale_; }
    double labelRoom(const GridLine& line) const {
        return line.label.text.isEmpty() ? 0 : labelGap_ + widthOf(line.label);
    }

    void draw(Band& band, const GridCell& cell, double x, double width) const {
        const QSizeF padding = padding_ * scale_;
        const double inner = width - 2 * padding.width() + tolerance;
        const auto scaled = [&](const TextStyle& style) { return style.sized(style.face.points * scale_); };
        double y = padding.height();
        for (const GridLine& line : cell) {
            // The text's box stops short of the label, which is set against the right edge of the
            // same line. `labelRoom` is a full-size measure and has to be scaled here.
            band.text({x + padding.width(), y, inner - labelRoom(line) * scale_}, line.text.text,
                      scaled(line.text.style));
            band.text({x + padding.width(), y, inner}, line.label.text, scaled(line.label.style).right());
            y += heightOf(line) * scale_;
        }
    }

    QSizeF padding_;
    double labelGap_;
    std::vector<double> widths_;
    double height_ = 0;
    double leastPoints_ = std::numeric_limits<double>::max();
    double scale_ = 1;
};

void choosePaper(Report& report, const GridSettings& settings) {
    // When the settings leave the sheet to the printer there is no paper to take, and the grid is
    // laid out for A4.
    const Paper paper = settings.paper().value_or(Paper::a4());
    QMarginsF margins = Report::usualMargins;
    margins.setLeft(settings.leftMargin);
    margins.setRight(settings.rightMargin);
    report.setPaper(settings.landscape ? paper.landscape() : paper, margins);
}

Band headerOf(const Report& report, const StyledText& title, const GridSettings& settings) {
    Band band = headingBand(report, {.stamped = false});
    band.pad(settings.headerGap);
    if (!title.text.isEmpty()) {
        band.paragraph({0, band.height() + lineHeightOf(title.style.face) / 5}, title.text, title.style);
        band.pad(settings.titleGap);
    }
    return band;
}

Band footerOf(const Report& report, const QString& number, const GridSettings& settings) {
    Band band = report.band();
    band.text({0, settings.bottomReserve + settings.footerGap, band.width()}, "Página:  " + number,
              arial(10).centred());
    return band;
}

} // namespace

void printGrid(const GridTable& table, const GridSettings& settings, Report& report, Progress& progress) {
    progress.setText("Preparando Relatório");
    choosePaper(report, settings);
    report.setHeader(headerOf(report, table.title, settings));
    // Has no number yet, but is in place before `room()` is read for the shrinking.
    report.setFooter(footerOf(report, {}, settings));

    GridLayout layout{table, settings};
    if (settings.shrinkToWidth)
        layout.shrinkToWidth(report.width());
    if (settings.shrinkToHeight)
        layout.shrinkToHeight(report.room());
    const std::vector<ColumnSet> pages = layout.pagesAcross(report.width());

    progress.setText("Imprimindo Grade");
    progress.start(std::ssize(pages) * std::ssize(table.rows));
    for (int across = 0; const ColumnSet& columns : pages) {
        // The third page down of the second set is numbered 3-2; a single set gets plain numbers.
        const QString suffix = pages.size() > 1 ? u'-' + QString::number(++across) : QString{};
        for (int down = 0; const GridRow& row : table.rows) {
            // `down` at 0 starts each set of columns on a new page. A row taller than a whole page
            // is still printed, once, since its height is not tested again after the page break.
            if (down == 0 || layout.height(row) > report.room() + tolerance) {
                report.newPage();
                report.setFooter(footerOf(report, QString::number(++down) + suffix, settings));
                report.print(layout.bandOf(table.headings, columns, report));
            }
            report.print(layout.bandOf(row, columns, report));
            progress.step();
        }
    }
}

} // namespace varenso
