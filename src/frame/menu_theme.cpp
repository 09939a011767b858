/*
 * Colours the frame's menu bar and menus with a style sheet built from a named set of colours. A
 * name is looked up in a fixed table or, for the two automatic ones, the colours are derived from
 * the window theme. Choosing a theme stores its name in an INI file and applies it, and restoring
 * sends the stored name through the same path.
 */
#include "frame/menu_theme.h"

#include "base/ini_file.h"
#include "frame/frame.h"
#include "ui/look/appearance.h"

#include <QMenuBar>

namespace varenso {
namespace {

// Colours are written 0xRRGGBB without alpha, which `QColor` takes as opaque.
struct MenuTheme {
    const char* name;
    /// The menu bar shades from one colour to the other.
    QRgb barTop, barBottom;
    /// The sheet of an open menu, the strip down its side, and the item under the mouse.
    QRgb sheet, strip, highlight;
};

// clang-format off
constexpr MenuTheme menuThemes[] = {
    {"WindowsClassic",           0xD9D6CE, 0xD4D0C8, 0xE4E1DA, 0xC2BDB2, 0x1F3A7A},
    {"WindowsClassicLight",      0xF0EEE8, 0xE6E3DB, 0xF4F2ED, 0xD9D5CA, 0xC3CCE2},
    {"WindowsClassicLightWhite", 0xF7F6F2, 0xEDEBE5, 0xFFFFFF, 0xE3E0D7, 0xC3CCE2},
    {"VistaBlack",               0x454B54, 0x22262C, 0x2D3239, 0x181B1F, 0x3F7CC0},
    {"VistaAero",                0xF7FAFE, 0xD3DEEF, 0xF0F3F8, 0xD3DEEF, 0xCDE5F7},
    {"VistaAeroWhite",           0xFFFFFF, 0xE2EAF6, 0xFFFFFF, 0xE2EAF6, 0xCDE5F7},
    {"WINDOWS2K",                0xD4D0C8, 0xD4D0C8, 0xD4D0C8, 0xD4D0C8, 0x14296B},
    {"XPLunaBlue",               0xC6DAF7, 0x9FBFF0, 0xF6F8FC, 0x9FBFF0, 0xFFE7B3},
    {"XPLunaBlueLight",          0xE6EFFC, 0xCADCF7, 0xFFFFFF, 0xCADCF7, 0xFFF0CC},
    {"XPLunaGreen",              0xDCE3C0, 0xBCC895, 0xF6F7EF, 0xBCC895, 0xFFE7B3},
    {"XPLunaGreenLight",         0xF0F3E1, 0xDAE2BF, 0xFFFFFF, 0xDAE2BF, 0xFFF0CC},
    {"XPLunaSilver",             0xF1F1F6, 0xCDCDDD, 0xFAFAFD, 0xC4C4D7, 0xFFE7B3},
    {"XPEnergyBlue",             0x3F7CC8, 0x285EA8, 0xF3F7FD, 0x3F7CC8, 0x2F6FB3},
    {"VistaEnergyBlue",          0x2B6396, 0x143B62, 0xEEF4FA, 0x2B6396, 0x1F5488},
    {"EnergyBlueLight",          0xD5E7FB, 0xA9CCF3, 0xFFFFFF, 0xA9CCF3, 0x2F6FB3},
    {"BabyBlue",                 0xE1F1FB, 0xC5E3F6, 0xE9F5FC, 0xB2D9F2, 0xA5D2EF},
    {"BabyBlueWhite",            0xF2F9FE, 0xD8EDFA, 0xFFFFFF, 0xC5E3F6, 0xBFE0F5},
};
// clang-format on

const QString automatic = "AUTO";
// Like `AUTO`, but the strip takes the white of the sheet and so disappears into it.
const QString automaticWithoutStrip = "AUTONOBAR";

IniFile menuThemeIni() {
    return IniFile{R"(\MENUTHEME.INI)"};
}

/// In the colours of the window theme.
MenuTheme automaticTheme(Session& session, bool withStrip) {
    const KindStyle style = appearanceOf(session).theme.of(WindowTheme::Frame);
    // A window theme without a selection colour of its own falls back on the palette's highlight.
    const QRgb accent = (style.selection.isValid() ? style.selection : QPalette{}.highlight().color()).rgb();
    const QRgb white = 0xFFFFFF;
    // Both ends of the bar get the accent, so its gradient comes out as one flat colour.
    return {nullptr, accent, accent, white, withStrip ? accent : white, accent};
}

// The automatic names are tried first, since the table does not hold them. An unknown name gives
// `menuThemes[0]`, so the first row of the table is also the fallback and must keep its place.
MenuTheme themeNamed(Session& session, const QString& name) {
    const auto is = [&](const QString& other) { return name.compare(other, Qt::CaseInsensitive) == 0; };
    if (is(automatic) || is(automaticWithoutStrip))
        return automaticTheme(session, is(automatic));
    const auto* found = std::ranges::find_if(menuThemes, is, &MenuTheme::name);
    return found == std::end(menuThemes) ? menuThemes[0] : *found;
}

QString styleSheetOf(const MenuTheme& theme) {
    const auto css = [](QRgb colour) { return QColor{colour}.name(); };
    // White ink on dark colours and near-black on light ones, by their grey value. 0x22262C has
    // 37, which is under 140, and gets white; 0xD4D0C8 has 208 and gets the dark ink.
    const auto inkOn = [&](QRgb colour) { return css(qGray(colour) < 140 ? 0xFFFFFF : 0x1F2933); };
    // The rule for disabled items stands last: of two equally specific rules the later wins, so a
    // disabled item keeps its grey text even when selected. The ink of the bar is judged by its
    // lower colour.
    return QString{R"(
        QMenuBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %1, stop: 1 %2); color: %3; }
        QMenuBar::item { background: transparent; padding: 4px 9px; }
        QMenu { background: %4; color: %5; border: 1px solid #9AA4AF; border-left: 8px solid %6; padding: 3px; }
        QMenu::item { padding: 4px 24px 4px 14px; }
        QMenu::separator { height: 1px; margin: 3px 8px; background: #609AA4AF; }
        QMenuBar::item:selected, QMenu::item:selected { background: %7; color: %8; }
        QMenuBar::item:disabled, QMenu::item:disabled { color: #8A939D; }
    )"}
        .arg(css(theme.barTop), css(theme.barBottom), inkOn(theme.barBottom), css(theme.sheet),
             inkOn(theme.sheet), css(theme.strip), css(theme.highlight), inkOn(theme.highlight));
}

void colourMenus(Frame& frame, const QString& name) {
    const bool plain = name.isEmpty() || name.compare("OFF", Qt::CaseInsensitive) == 0;
    // An empty sheet also takes off a theme applied before.
    frame.menuBar()->setStyleSheet(plain ? QString{} : styleSheetOf(themeNamed(frame.session(), name)));
}

} // namespace

QStringList menuThemeNames() {
    QStringList names;
    for (const MenuTheme& theme : menuThemes)
        names << theme.name;
    return names << automatic << automaticWithoutStrip;
}

void ApplyMenuTheme(Frame& frame, const QString& name) {
    menuThemeIni().set("MenuTheme", "Theme", name);
    colourMenus(frame, name);
}

void restoreMenuTheme(Frame& frame) {
    colourMenus(frame, menuThemeIni().text("MenuTheme", "Theme"));
}

} // namespace varenso
