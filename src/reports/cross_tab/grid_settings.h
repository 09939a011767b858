#pragma once

#include "print/targets.h"
#include "reports/cross_tab/cross_tab.h"

#include <array>
#include <optional>

namespace varenso {

/// The kinds of text in a printed grid.
enum class GridText {
    RowTitle,
    RowTotal,
    TotalLabel,
    RowTotalHeading,
    RowHeading,
    ColumnHeading,
    ColumnTotal,
    TotalsLine,
    Title,
    Value,
    Share,
    Label,
    GrandTotal,
    Empty,
    Replacement,
};
inline constexpr int gridTextKinds = static_cast<int>(GridText::Replacement) + 1;

/// How one kind of text is printed.
struct GridLook {
    /// Of the kinds whose words come neither from the data nor from the report.
    QString text;
    QString picture;
    TextAlign align = TextAlign::Right;
    bool bold = false;
    int points = 8;
    QString colour = "#000000";
    bool visible = true;
};

struct GridOrder {
    /// Otherwise rows go by code and columns by name.
    bool byTotal = false;
    bool descending = false;
};

/// What the user chooses about a printed grid. Lengths are millimetres.
struct GridSettings {
    /// The total of which a cell shows its share, in place of its value.
    enum class Share { None, OfRow, OfColumn, OfAll };
    enum class Sheet { Printers, A4, Letter, Legal };

    GridSettings();

    GridLook& operator[](GridText kind) { return looks.at(static_cast<std::size_t>(kind)); }
    const GridLook& operator[](GridText kind) const { return looks.at(static_cast<std::size_t>(kind)); }

    Statistic statistic = Statistic::Sum;
    Share share = Share::None;
    bool valueWithShare = true;
    /// A figure made of fewer values than this is withheld.
    int minimumCount = 0;
    QString withheldTotal = "*";
    bool emptyAsValue = false;
    bool rowTotals = true, columnTotals = true, grandTotal = true;
    GridOrder rowOrder, columnOrder;

    std::array<GridLook, gridTextKinds> looks;
    /// Per cent: of every kind's type, and of the room around it.
    int typeScale = 100, spaceScale = 100;
    int labelGap = 1, titleGap = 3;

    Sheet sheet = Sheet::Printers;
    bool landscape = false;
    int leftMargin = 12, rightMargin = 12;
    int headerGap = 0, bottomReserve = 2, footerGap = 2;
    bool shrinkToWidth = false, shrinkToHeight = false;

    Tray tray = Tray::Automatic;
    int copies = 1;
    bool preview = true;

    /// None for the printer's own.
    std::optional<Paper> paper() const;
};

} // namespace varenso
