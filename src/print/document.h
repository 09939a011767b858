#pragma once

#include "print/page.h"

#include <QPageLayout>

namespace varenso {

/// A sheet as it is read, in millimetres. The default is A4.
struct Paper {
    double width = 210;
    double height = 297;
    /// Printed across the sheet. A form that is merely wider than high, such as a cheque, is not turned.
    bool turned = false;

    static constexpr Paper a4() { return {}; }
    static constexpr Paper letter() { return inches(8.5, 11); }
    static constexpr Paper inches(double width, double height) {
        return {width * millimetresPerInch, height * millimetresPerInch};
    }
    [[nodiscard]] constexpr Paper landscape() const { return turned ? *this : Paper{height, width, true}; }

    bool operator==(const Paper&) const = default;

    QSizeF size() const { return {width, height}; }
    /// The whole sheet, without margins.
    QPageLayout pageLayout() const;
};

/// A finished report. It is cheap to copy, and may be handed to another thread.
struct Document {
    /// The name of the print job, and the title of the files.
    QString title;
    Paper paper;
    /// Where marks may lie: the paper without the edge that printers cannot reach.
    QRectF printable;
    QList<Page> pages;

    /// The pages of these numbers, counted from 1, in collated copies: 1, 3, 1, 3.
    [[nodiscard]] Document selection(const QList<int>& numbers, int copies = 1) const;
};

} // namespace varenso
