#pragma once

#include <QColor>
#include <QString>

namespace varenso {

constexpr double millimetresPerInch = 25.4;
constexpr double millimetresPerPoint = millimetresPerInch / 72;

/// The colours that reports share.
namespace ink {
constexpr QColor black{0, 0, 0};
constexpr QColor grey{96, 96, 96};
constexpr QColor silver{192, 192, 192};
constexpr QColor mist{236, 236, 236};
constexpr QColor white{255, 255, 255};
constexpr QColor red{255, 0, 0};
constexpr QColor green{0, 128, 0};
constexpr QColor blue{0, 0, 255};
constexpr QColor navy{0, 0, 128};
} // namespace ink

struct Typeface {
    QString family = QStringLiteral("Liberation Sans");
    double points = 8;
    QRgb color = ink::black.rgb();
    bool bold = false;
    bool italic = false;
    bool underlined = false;

    /// The size of the type in millimetres.
    double em() const { return points * millimetresPerPoint; }
    bool operator==(const Typeface&) const = default;
};

/// `Natural` is left for text and right for numbers.
enum class TextAlign { Natural, Left, Centre, Right };

/// How a text is set: `arial(10).bold().right()`. The default is Arial 8 in black.
struct TextStyle {
    Typeface face;
    TextAlign align = TextAlign::Natural;
    bool keptWhole = false;

    [[nodiscard]] TextStyle sized(double points) const;
    [[nodiscard]] TextStyle bold() const;
    [[nodiscard]] TextStyle italic() const;
    [[nodiscard]] TextStyle underlined() const;
    /// An invalid colour changes nothing.
    [[nodiscard]] TextStyle colored(QColor color) const;
    [[nodiscard]] TextStyle aligned(TextAlign to) const;
    [[nodiscard]] TextStyle left() const { return aligned(TextAlign::Left); }
    [[nodiscard]] TextStyle centred() const { return aligned(TextAlign::Centre); }
    [[nodiscard]] TextStyle right() const { return aligned(TextAlign::Right); }
    /// Shrinks as far as it must and is never elided. Figures (digits and no letters) are always set so.
    [[nodiscard]] TextStyle whole() const;
};

/// The Liberation fonts have the widths of these three, and are the same on every workstation.
TextStyle arial(double points);
TextStyle courier(double points);
TextStyle timesRoman(double points);
/// A family that the user chose. An empty name is Arial.
TextStyle typeNamed(const QString& family, double points);

} // namespace varenso
