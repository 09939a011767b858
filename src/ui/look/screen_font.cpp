/*
 * Keeps the user's font choice in the program's INI file and turns it into what Qt draws with.
 * `read` fills a `ScreenFont`, `font` and `textColour` translate it, and `take` packs a Qt font
 * back into the same fields for `write`. A field that holds no choice leaves that part of
 * `designFont` as it is.
 */
#include "ui/look/screen_font.h"

#include "base/ini_file.h"
#include "ui/look/window_theme.h"

namespace varenso {
namespace {

// The low 11 bits hold the weight, clear of the style bits: 0x12BC is 700 with `Italic`.
constexpr int weightBits = 0x07FF;
const QString unnamedSection;

IniFile programIni() {
    return IniFile{R"(.\varenso.INI)"};
}

} // namespace

QFont designFont() {
    return QFont{"Liberation Sans", 10};
}

ScreenFont ScreenFont::read() {
    const IniFile ini = programIni();
    return {.name = ini.text(unnamedSection, "FontName"),
            .size = ini.number(unnamedSection, "FontSize", -1),
            .colour = ini.number(unnamedSection, "FontColor", -1),
            .style = ini.number(unnamedSection, "FontStyle", -1),
            .charset = ini.number(unnamedSection, "FontCharset", -1),
            .disable = ini.number(unnamedSection, "Disable")};
}

void ScreenFont::write() const {
    programIni().apply(IniChanges{}
                           .set(unnamedSection, "FontName", name)
                           .set(unnamedSection, "FontSize", size)
                           .set(unnamedSection, "FontColor", colour)
                           .set(unnamedSection, "FontStyle", style)
                           .set(unnamedSection, "FontCharset", charset));
}

void ScreenFont::writeSwitch() const {
    programIni().set(unnamedSection, "Disable", disable);
}

QFont ScreenFont::font() const {
    const ScreenFont used = disable ? ScreenFont{} : *this;
    QFont font = designFont();
    if (!used.name.isEmpty())
        font.setFamilies({used.name});
    // 0 and -1 keep the design's 10 points, while 4 becomes 6 and 40 becomes 28.
    if (used.size > 0)
        font.setPointSize(std::clamp(used.size, smallestSize, largestSize));
    // Every attribute is set, so that a window given this font inherits nothing from a later choice.
    const int bits = std::max(used.style, 0);
    // A style of -1 has become 0 by now, since its set bits would switch on every attribute.
    // Weights of 600 and 700 come out bold, 400 and 500 regular.
    font.setBold((bits & weightBits) > QFont::Medium);
    font.setItalic(bits & Italic);
    font.setUnderline(bits & Underline);
    font.setStrikeOut(bits & StrikeOut);
    return font;
}

QColor ScreenFont::textColour() const {
    return disable ? QColor{} : storedColour(colour);
}

void ScreenFont::take(const QFont& font) {
    name = font.family();
    // A font sized in pixels reports -1 here, which `font` then takes as the design's size.
    size = font.pointSize();
    style = font.weight() | (font.italic() ? Italic : 0) | (font.underline() ? Underline : 0) |
            (font.strikeOut() ? StrikeOut : 0);
}

} // namespace varenso
