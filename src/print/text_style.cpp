/*
 * Builds text styles by copying: each modifier returns a changed copy and leaves its own style
 * alone, so calls can be chained and a shared base style reused. The named constructors choose a
 * family and a size and leave the rest at the defaults of `Typeface`.
 */
#include "print/text_style.h"

namespace varenso {
namespace {

// `style` is taken by value, and that copy is what the callers' lambdas change.
TextStyle changed(TextStyle style, const auto& change) {
    change(style);
    return style;
}

} // namespace

TextStyle TextStyle::sized(double points) const {
    return changed(*this, [&](TextStyle& style) { style.face.points = points; });
}

TextStyle TextStyle::bold() const {
    return changed(*this, [](TextStyle& style) { style.face.bold = true; });
}

TextStyle TextStyle::italic() const {
    return changed(*this, [](TextStyle& style) { style.face.italic = true; });
}

TextStyle TextStyle::underlined() const {
    return changed(*this, [](TextStyle& style) { style.face.underlined = true; });
}

TextStyle TextStyle::colored(QColor color) const {
    // `rgb()` drops any transparency: the stored colour is opaque.
    return color.isValid() ? changed(*this, [&](TextStyle& style) { style.face.color = color.rgb(); })
                           : *this;
}

TextStyle TextStyle::aligned(TextAlign to) const {
    return changed(*this, [&](TextStyle& style) { style.align = to; });
}

TextStyle TextStyle::whole() const {
    return changed(*this, [](TextStyle& style) { style.keptWhole = true; });
}

TextStyle arial(double points) {
    // The family is not set here, so it stays the default of `Typeface`, Liberation Sans.
    return {.face = {.points = points}};
}

TextStyle courier(double points) {
    return typeNamed(QStringLiteral("Liberation Mono"), points);
}

TextStyle timesRoman(double points) {
    return typeNamed(QStringLiteral("Liberation Serif"), points);
}

TextStyle typeNamed(const QString& family, double points) {
    return family.isEmpty() ? arial(points) : TextStyle{.face = {.family = family, .points = points}};
}

} // namespace varenso
