/*
 * Prints a table on a report: titled columns fitted to its width, rows, groups and sums. The
 * constructor settles the alignments, then the widths and the type size, and then the titles,
 * which need both. `sums_` is a stack: the first set is for the grand total, `beginGroup` pushes
 * one, `endGroup` prints and pops it, and `row` adds to every set, so groups can nest. A group
 * that is begun must be ended.
 */
#include "print/listing.h"

#include "print/typesetting.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace varenso {
namespace {

constexpr double largestPoints = 8, smallestPoints = 6;
/// In millimetres: between columns, at the page's sides, and above and below a row's text.
constexpr double gutter = 2, inset = 1, leading = 0.45;
constexpr Stroke hairline{0.15, ink::grey};

TextAlign alignOf(const ListingColumn& column) {
    if (column.align != TextAlign::Natural)
        return column.align;
    const Picture& picture = column.picture;
    // A picture that writes 1 as `0001` is a code rather than an amount, and is aligned left like
    // text.
    const bool isCode = picture.places() == 0 && picture.format(1).startsWith(u'0');
    return picture.kind() == Picture::Kind::Number && !isCode ? TextAlign::Right : TextAlign::Left;
}

/// The width that a column asks for, in ems.
double demandOf(const ListingColumn& column) {
    constexpr double usualCharacter = 0.55;
    constexpr int plainTextWidth = 20;
    const Picture& picture = column.picture;
    // One more for text, or a short one in capitals would not fit.
    const int characters =
        picture.isValid() ? picture.width() + (picture.kind() == Picture::Kind::Text) : plainTextWidth;
    const Typeface title = TextStyle{}.bold().face;
    double widest = 0;
    for (const QString& line : column.title.split(u'\n'))
        widest = std::max(widest, textWidth(line, title));
    // A text picture 10 wide asks for 11 * 0.55 = 6.05 ems, unless a line of the title is wider.
    // Division by the em frees the title's width from the size at which it was measured.
    return std::max(characters * usualCharacter, widest / title.em());
}

Decimal amountOf(const Value& value) {
    if (const int* whole = std::get_if<int>(&value))
        return *whole;
    return std::holds_alternative<Decimal>(value) ? std::get<Decimal>(value) : Decimal{};
}

} // namespace

Listing::Listing(Report& report, const ReportHeading& heading, std::vector<ListingColumn> columns)
    : Listing{report, headingBand(report, heading), std::move(columns)} {}

Listing::Listing(Report& report, Band heading, std::vector<ListingColumn> columns)
    : report_{report}, columns_{std::move(columns)}, sums_{Sums(columns_.size())} {
    for (ListingColumn& column : columns_)
        column.align = alignOf(column);
    layOutColumns();
    Band header = report.band();
    header.insert({0, 0}, heading);
    addTitles(header);
    report.setHeader(header);
}

void Listing::row(const Cells& cells) {
    Band band = report_.band(lineHeightOf(style_.face) + 2 * leading);
    if (++rows_ % 2 == 0)
        band.setBackground(zebra_);
    addCells(band, leading, 0, cells, false);
    report_.print(std::move(band));

    // `addCells` has thrown by now if there are more cells than columns, so the plain index holds.
    // `counted` replaces the value in the sums: 100 shown with 80 counted adds 80. A cell without
    // a value adds nothing.
    for (std::size_t column = 0; column < cells.size(); ++column)
        if (const ListingCell& cell = cells[column]; columns_[column].isSummed && cell.value)
            for (Sums& sums : sums_)
                sums[column] += cell.counted.value_or(amountOf(*cell.value));
}

void Listing::beginGroup(const QString& title) {
    beginGroup(title, {}, 0, {});
}

void Listing::beginGroup(const QString& title, const QString& label, int column, const Cells& cells) {
    // Asked before the push, which makes the stack deeper.
    const bool isOutermost = sums_.size() == 1;
    sums_.emplace_back(columns_.size());
    // The sums are already pushed, so a group without a title needs its `endGroup` too.
    if (title.isEmpty())
        return;
    const double y = isOutermost ? 2.4 : 1.2;
    Band band = report_.band();
    const double end = cells.empty() ? report_.width() : addLabelled(band, y, label, column, cells);
    // The title stops a gutter short of the label: one that begins at 93 leaves it 93 - 1 - 2 = 90
    // mm.
    band.text({inset, y, end - inset - gutter}, title,
              style_.bold().colored(isOutermost ? ink::navy : ink::black));
    band.pad(2 * leading);
    report_.print(std::move(band), KeepWith::Next);
}

void Listing::endGroup(const QString& label) {
    // The set that remains at the bottom belongs to `total` and must not be popped.
    Q_ASSERT(sums_.size() > 1);
    // Nothing is carried to the outer sets, since `row` added to them as well.
    if (!label.isEmpty())
        printSums(label, sums_.back());
    sums_.pop_back();
}

void Listing::total(const QString& label) {
    report_.print(report_.band(2), KeepWith::Previous);
    printSums(label, sums_.front());
}

void Listing::summary(const QString& label, int column, const Cells& cells, bool ruled) {
    Band band = report_.band();
    const double start = addLabelled(band, ruled ? 1.2 : 0, label, column, cells);
    if (ruled)
        band.line({start, 0.4, report_.width() - start}, hairline);
    band.pad(1);
    report_.print(std::move(band), KeepWith::Previous);
}

BandArea Listing::area(int column, double y) const {
    return {areas_.at(column).x, y, areas_.at(column).width};
}

void Listing::layOutColumns() {
    const double demand = std::transform_reduce(columns_.begin(), columns_.end(), 0.0, std::plus{}, demandOf);
    const double room = report_.width() - 2 * inset - gutter * (static_cast<double>(columns_.size()) - 1);
    const double em = room / demand;
    // Rounded down to half a point: 180 mm of room for 72 ems makes an em of 2.5 mm, about 7.09
    // points, and the type is set in 7. The widths below keep the unrounded em, so that columns
    // and gutters fill the page whatever size is chosen.
    style_ = arial(std::clamp(std::floor(2 * em / millimetresPerPoint) / 2, smallestPoints, largestPoints));
    double x = inset;
    for (const ListingColumn& column : columns_) {
        areas_.emplace_back(x, 0, demandOf(column) * em);
        x += areas_.back().width + gutter;
    }
}

void Listing::addTitles(Band& header) const {
    constexpr double padding = 1;
    const auto linesOf = [](const ListingColumn& column) { return column.title.split(u'\n'); };
    qsizetype most = 1;
    for (const ListingColumn& column : columns_)
        most = std::max(most, linesOf(column).size());
    const double line = lineHeightOf(style_.face);
    const double top = header.height(), height = static_cast<double>(most) * line + 2 * padding;
    header.fill({0, top, header.width(), height}, ink::mist);
    header.rule(top + height);
    for (int column = 0; const ListingColumn& each : columns_) {
        // A title of fewer lines stands in the middle of the others.
        const QStringList lines = linesOf(each);
        // With lines of 3 mm, a title of one line beside one of three starts 3 mm lower.
        double y = top + padding + static_cast<double>(most - lines.size()) * line / 2;
        for (const QString& text : lines) {
            header.text(area(column, y), text, style_.bold().aligned(each.align).whole());
            y += line;
        }
        ++column;
    }
    header.pad(padding);
}

void Listing::addCells(Band& band, double y, int column, const Cells& cells, bool isTotal) const {
    // The cells go into neighbouring columns from `column` on, and one without a value leaves its
    // column blank.
    for (const ListingCell& cell : cells) {
        const ListingColumn& its = columns_.at(column);
        const Picture& picture = isTotal && its.totalPicture.isValid() ? its.totalPicture : its.picture;
        const TextStyle style =
            (isTotal || its.isBold ? style_.bold() : style_).aligned(its.align).colored(cell.color);
        if (cell.value && its.wraps)
            band.paragraph(area(column, y), toText(*cell.value), style);
        else if (cell.value)
            band.field(area(column, y), *cell.value, picture, style);
        ++column;
    }
}

double Listing::addLabelled(Band& band, double y, const QString& label, int column,
                            const Cells& cells) const {
    const TextStyle style = style_.bold();
    const double end = column > 0 ? area(column).x - gutter : report_.width() - inset;
    band.text({end, y}, label, style.right().whole());
    addCells(band, y, column, cells, true);
    // Where the label begins, which bounds a group's title and starts the rule of a summary.
    // Before a column at 120, a label 25 wide ends at 118 and begins at 93. Column 0 has no room
    // before it, so the label ends at the right edge instead and the result is 0.
    return column > 0 ? std::max(0.0, end - textWidth(label, style.face)) : 0;
}

void Listing::printSums(const QString& label, const Sums& sums) {
    // With sums in columns 2 and 4 of 0 to 4, cells are made for 2, 3 and 4, the middle one blank,
    // and the label stands before column 2. When no column is summed, `first` is the number of
    // columns, no cells are made and the label is printed alone.
    const auto first = std::ranges::find_if(columns_, &ListingColumn::isSummed) - columns_.begin();
    Cells cells;
    for (auto column = first; column < std::ssize(columns_); ++column)
        cells.push_back(columns_[column].isSummed ? ListingCell{sums[column]} : ListingCell{});
    summary(label, cells.empty() ? 0 : static_cast<int>(first), cells);
}

} // namespace varenso
