#pragma once

#include "base/picture.h"
#include "base/value.h"
#include "print/page.h"

#include <concepts>

namespace varenso {

/// The unit of a band's positions. Mils are thousandths of an inch.
enum class BandUnit { Millimetres, Mils };

constexpr double millimetresFromMils(double mils) {
    return mils * millimetresPerInch / 1000;
}

/// A place in a band, from its top left corner: `{x, y}`, `{x, y, width}` or `{x, y, width, height}`.
struct BandArea {
    /// Any number, so that positions worked out in whole numbers need no cast.
    struct Length {
        constexpr Length(std::convertible_to<double> auto number) : value{static_cast<double>(number)} {}
        double value;
    };

    constexpr BandArea(Length x, Length y, Length width = 0, Length height = 0)
        : x{x.value}, y{y.value}, width{width.value}, height{height.value} {}

    double x, y, width, height;
};

/// Widths and the radius are millimetres in any band.
struct BoxStyle {
    QColor fill;
    Stroke stroke;
    double radius = 0;
};

/// A strip of a page, filled once and printed any number of times. `Report::band` makes one.
class Band {
public:
    Band() = default;
    /// `width` is in millimetres and `height` in `unit`. With no height it is as high as what it holds.
    explicit Band(double width, double height = 0, BandUnit unit = BandUnit::Millimetres);

    /// One line, hanging from `y`; it shrinks, and then is elided, rather than leave its width. With no width
    /// it may reach the band's edge, and `x` is where it starts, or its end or middle if it is so aligned.
    void text(BandArea area, const QString& text, const TextStyle& style = {});
    /// A value in its picture. Numbers are never cut, and stand at the right of their width.
    void field(BandArea area, const Value& value, const Picture& picture, const TextStyle& style = {});
    /// Wrapped text. It is fitted into the area's height or, when that has none, makes the band grow.
    /// Returns the `y` below its last line.
    double paragraph(BandArea area, const QString& text, const TextStyle& style = {});
    /// A text in which "{n}" becomes the number of the page, and "{m}" the count of pages.
    void pageNumber(BandArea area, const QString& pattern, const TextStyle& style = {});

    /// From the area's top left to its bottom right: `{x, y, width}` runs across, `{x, y, 0, height}` down.
    void line(BandArea area, const Stroke& stroke = {});
    /// A line across the whole band.
    void rule(double y, const Stroke& stroke = {});
    void box(BandArea area, const BoxStyle& style = {});
    /// A box without an outline.
    void fill(BandArea area, QColor color);
    /// Behind the whole band, however it grows. An invalid colour is none.
    void setBackground(QColor color) { background_ = color; }

    /// As large as fits, in its own proportions, at the area's top left. A null image draws nothing.
    void image(BandArea area, const QImage& image);
    /// Fills the area. Readers need blank paper around it: 5 mm beside bars, 2 mm around a QR code.
    void barCode(BandArea area, const BarCode& code);
    /// All of another band, with its corner at the area's.
    void insert(BandArea area, const Band& other);

    /// In the band's unit.
    double width() const { return width_ / scale_; }
    double height() const { return height_ / scale_; }
    /// Adds blank room at the bottom.
    void pad(double height) { height_ += height * scale_; }

private:
    friend class Report;

    /// A text that waits for the pages to be counted.
    struct PageNumber {
        QRectF box;
        QString pattern;
        TextStyle style;
    };

    QRectF toMillimetres(BandArea area) const;
    /// The area with the width that a text may take.
    QRectF lineBox(BandArea area, TextAlign align) const;
    void reach(double bottom);
    void drawOn(Page& page, QPointF corner, Page::Strip strip = Page::everything) const;

    double scale_ = 1;
    double width_ = 0;
    double height_ = 0;
    bool fitsContents_ = true;
    QColor background_;
    Page marks_;
    QList<PageNumber> pageNumbers_;
};

} // namespace varenso
