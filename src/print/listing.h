#pragma once

#include "print/heading.h"

#include <optional>
#include <vector>

namespace varenso {

struct ListingColumn {
    /// A "\n" starts its next line.
    QString title;
    /// It also gives the column its share of the page's width.
    Picture picture;
    /// `Natural` is right for numbers, except codes filled with zeros, and left for the rest.
    TextAlign align = TextAlign::Natural;
    bool isSummed = false;
    /// For the totals and other labelled lines, when they are not shown like the rows.
    Picture totalPicture;
    /// A text too long for the column goes on in further lines, however long it is.
    bool wraps = false;
    bool isBold = false;
};

/// A column whose values go into the totals.
inline ListingColumn summed(QString title, Picture picture = pictures::money) {
    return {.title = std::move(title), .picture = std::move(picture), .isSummed = true};
}

/// A value, or a value and its colour: `{saldo, ink::red}`. `{}` leaves the column empty.
struct ListingCell {
    ListingCell() = default;
    ListingCell(const char* text, QColor color = {}) : value{QString{text}}, color{color} {}
    template <std::convertible_to<Value> T>
    ListingCell(const T& held, QColor color = {}) : value{held}, color{color} {}

    /// A cell that the totals count otherwise than it shows: a discount is typed as 50,00 and lowers them.
    static ListingCell counting(Decimal shown, Decimal counted) {
        ListingCell cell{shown};
        cell.counted = counted;
        return cell;
    }

    std::optional<Value> value;
    QColor color;
    /// What the totals count of it, when not its value.
    std::optional<Decimal> counted;
};

/// A report of columns under the common heading. The columns share the page's width, and the type is made
/// smaller when they would not fit. Bands of the report's own may be printed between its rows.
class Listing {
public:
    using Cells = std::vector<ListingCell>;

    /// Sets the report's page header, so the paper must have been chosen.
    Listing(Report& report, const ReportHeading& heading, std::vector<ListingColumn> columns);
    /// The same under a heading of the report's own.
    Listing(Report& report, Band heading, std::vector<ListingColumn> columns);

    /// Every second row gets this background. An invalid colour is none.
    void setZebra(QColor color) { zebra_ = color; }
    /// A cell for each column from the first. Those of summed columns count in every open group's total.
    void row(const Cells& cells);

    /// Opens a group inside those that are open. Its title, if any, never ends a page.
    void beginGroup(const QString& title = {});
    /// The same, with a value at the title's right, set as in `summary`.
    void beginGroup(const QString& title, const QString& label, int column, const Cells& cells);
    /// Closes the innermost group and, when there is a label, prints its totals.
    void endGroup(const QString& label = {});
    /// Prints the totals of all rows.
    void total(const QString& label);
    /// A line like that of totals, with values of the caller's from `column` on, and the label just
    /// before them. It never begins a page. Without its rule it reads as the second line of the one above.
    void summary(const QString& label, int column, const Cells& cells, bool ruled = true);

    /// Of a summed column in the innermost open group, or in all rows when none is open. Columns count from
    /// 0.
    Decimal sum(int column) const { return sums_.back().at(column); }
    /// Where a column lies, and the type of the rows, for bands of the report's own.
    BandArea area(int column, double y = 0) const;
    const TextStyle& style() const { return style_; }

private:
    using Sums = std::vector<Decimal>;

    void layOutColumns();
    void addTitles(Band& header) const;
    void addCells(Band& band, double y, int column, const Cells& cells, bool isTotal) const;
    /// Returns where the label starts.
    double addLabelled(Band& band, double y, const QString& label, int column, const Cells& cells) const;
    void printSums(const QString& label, const Sums& sums);

    Report& report_;
    std::vector<ListingColumn> columns_;
    std::vector<BandArea> areas_;
    TextStyle style_;
    QColor zebra_;
    int rows_ = 0;
    /// Of all rows, and then of each open group.
    std::vector<Sums> sums_;
};

} // namespace varenso
