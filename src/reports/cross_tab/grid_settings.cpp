/*
 * Gives the kinds of text their usual looks and turns the chosen sheet into a paper size.
 */
#include "reports/cross_tab/grid_settings.h"

#include "base/picture.h"

namespace varenso {

// Kinds not named here, such as `Label` and `Empty`, keep the defaults of `GridLook`. Saved
// settings hold only what differs from these values, so a change here also reaches reports whose
// users never touched that setting.
GridSettings::GridSettings() {
    using enum GridText;
    GridSettings& look = *this;
    const QString money = pictures::money.text();
    look[Title] = {.align = TextAlign::Left, .bold = true, .points = 12};
    look[RowHeading] = {.align = TextAlign::Left, .bold = true};
    look[ColumnHeading] = {.picture = "@s20", .bold = true};
    look[RowTotalHeading] = {.text = "Total", .bold = true};
    look[RowTitle] = {.picture = "@s50", .align = TextAlign::Left};
    look[Value] = {.picture = money};
    look[GridText::Share] = {.picture = "@n-9.`2"};
    look[Replacement] = {.text = "*"};
    look[TotalsLine] = {.text = "Total", .align = TextAlign::Left, .bold = true};
    look[RowTotal] = look[ColumnTotal] = look[GrandTotal] = {.picture = money, .bold = true};
}

std::optional<Paper> GridSettings::paper() const {
    switch (sheet) {
    case Sheet::A4: return Paper::a4();
    case Sheet::Letter: return Paper::letter();
    case Sheet::Legal: return Paper::inches(8.5, 14);
    case Sheet::Printers: break;
    }
    return std::nullopt;
}

} // namespace varenso
