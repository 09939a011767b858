/*
 * Gives the application one appearance through Qt's application-wide settings, so that widgets
 * need nothing passed to them. `applyLook` sets up icons, language, style, palette and font in
 * turn, and `icon` later draws on the theme chosen there. The `QApplication` must exist first, as
 * the translator becomes its child.
 */
#include "ui/look/look.h"

#include "ui/look/flat_style.h"
#include "ui/look/screen_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QToolTip>
#include <QTranslator>

namespace varenso {
namespace {

/// Without a desktop session Qt knows no icon folders and no theme.
void useBreezeIcons() {
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() +
                               QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                                         QStandardPaths::LocateDirectory) +
                               QStringList{"/usr/share/icons"});
    QIcon::setThemeName("breeze");
}

void speakPortuguese() {
    const QLocale brazil{QLocale::Portuguese, QLocale::Brazil};
    QLocale::setDefault(brazil);
    auto* translator = new QTranslator{qApp};
    // The search starts at qtbase_pt_BR and goes on to shorter names such as qtbase_pt. When none
    // is found, Qt's own texts stay in English.
    if (translator->load(brazil, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

QPalette calmPalette() {
    const QColor ink{0x1F2933};
    const QColor surface{0xF3F5F7};
    const QColor accent{0x2F6FB3};
    QPalette palette{ink, QColor{0xF8F9FB}, Qt::white, QColor{0xC3CCD6}, QColor{0xC9D0D8},
                     ink, Qt::white,        Qt::white, surface};
    // `setColor` without a group writes all the groups, so the disabled colours further down must
    // come after these lines, or they would be overwritten.
    palette.setColor(QPalette::ButtonText, ink);
    palette.setColor(QPalette::AlternateBase, 0xF5F8FB);
    palette.setColor(QPalette::Shadow, 0x8894A1);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    palette.setColor(QPalette::PlaceholderText, 0x616E7C);
    palette.setColor(QPalette::ToolTipBase, 0xFFFDF0);
    palette.setColor(QPalette::ToolTipText, ink);

    // A window that waits for another is disabled, and the clerk still reads from it.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, 0x6B7682);
    palette.setColor(QPalette::Disabled, QPalette::Base, surface);
    // Dividing the brightness by 1.02 takes it from 247 to about 242, so that alternate rows still
    // differ slightly from the base.
    palette.setColor(QPalette::Disabled, QPalette::AlternateBase, surface.darker(102));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, 0xCBD6E2);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, ink);
    return palette;
}

} // namespace

QIcon icon(const char* breezeName) {
    return QIcon::fromTheme(breezeName);
}

void applyLook() {
    useBreezeIcons();
    speakPortuguese();
    // The application takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(calmPalette());
    // Tool tips have a palette of their own, which is set apart from the application's.
    QToolTip::setPalette(calmPalette());
    QApplication::setFont(designFont());
}

} // namespace varenso
