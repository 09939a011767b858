/*
 * Gives the frame its look: window themes, wallpaper with title and version, tool bar colours and
 * menu theme. restoreFrameLook sets this up once, and dressFrame applies the current theme, then
 * and after a later choice. The user's own settings live in two INI files, which the small
 * functions at the end read and write.
 */
#include "frame/frame_look.h"

#include "base/ini_file.h"
#include "base/version.h"
#include "frame/frame.h"
#include "frame/menu_theme.h"
#include "frame/tray_icon.h"
#include "ui/look/appearance.h"
#include "ui/look/dress.h"

#include <QMdiArea>
#include <QToolBar>

namespace varenso {
namespace {

IniFile userIni() {
    return IniFile{"varensos.INI"};
}

IniFile wallpaperIni() {
    return IniFile{"WALLPAPER.INI"};
}

/// Centred, and raised by a light copy above it and a dark one below.
void paintTitle(QPainter& painter, const QRect& room, const QString& text, const QFont& font, int top) {
    // The loop draws white one pixel up and left, grey one pixel down and right, and black last so
    // that it lies on top. With top = 20 the text begins 25 pixels below the upper edge, the
    // margin included.
    constexpr int margin = 5;
    const QRect place = room.adjusted(margin, margin + top, -margin, -margin);
    painter.setFont(font);
    for (const auto& [offset, colour] : {std::pair{-1, Qt::white}, {1, Qt::lightGray}, {0, Qt::black}}) {
        painter.setPen(colour);
        painter.drawText(place.translated(offset, offset), Qt::AlignHCenter | Qt::AlignTop, text);
    }
}

QString versionLine() {
    return QString{"  Versão %1 Compilação %2  %3"}
        .arg(version::text())
        .arg(version::build)
        .arg(version::buildDate);
}

/// Paints what lies behind the windows: the wallpaper, and the program's name and version on it.
class Desk : public QObject {
public:
    // dressFrame finds the object by this name and casts it without a check, so no other direct
    // child of the area may carry it.
    static constexpr const char* name = "Desk";

    explicit Desk(QMdiArea& area) : QObject{&area}, area_{area}, own_{ownWallpaper(), Wallpaper::Filling} {
        setObjectName(name);
        // The area scrolls, so its painting arrives at the viewport and not at the area itself.
        area.viewport()->installEventFilter(this);
    }

    void setTheme(const Wallpaper& themed) {
        themed_ = themed;
        area_.viewport()->update();
    }

private:
    // Returning true for a paint event keeps the area from painting over the result; other events
    // pass on untouched.
    bool eventFilter(QObject* viewport, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto& widget = *static_cast<QWidget*>(viewport);
        QPainter painter{&widget};
        const QRect room = area_.viewport()->rect();
        // Comes first because the area's own background painting is skipped, and a wallpaper may
        // leave parts uncovered.
        painter.fillRect(room, area_.background());
        // The first that is not known to show nothing; the next is tried once it is.
        for (const Wallpaper* wallpaper :
             std::initializer_list<const Wallpaper*>{&own_, &themed_, &standard_})
            if (!wallpaper->isBlank()) {
                wallpaper->paint(painter, room, widget);
                break;
            }
        paintTitle(painter, room, version::productTitle, QFont{"Verdana", 30, QFont::Bold}, 20);
        paintTitle(painter, room, versionLine(), QFont{"Verdana", 20, QFont::Normal}, 80);
        return true;
    }

    QMdiArea& area_;
    /// Read once: another choice shows after the next start.
    const Wallpaper own_;
    Wallpaper themed_;
    // The last resort, when neither the user nor the theme supplies a picture.
    const Wallpaper standard_{R"(\TelaDeFundo.jpg)", Wallpaper::Tiled};
};

} // namespace

// The order counts: the theme switch has to be settled before anything is dressed, and the Desk
// must exist before dressFrame looks for it to hand over the theme's wallpaper.
void restoreFrameLook(Frame& frame) {
    if (userIni().number("Temas", "Estilo") == 0)
        appearanceOf(frame.session()).theme.switchOff();
    // Owned by the area, which deletes it.
    new Desk{frame.area()};
    new TrayIcon{frame};
    dressFrame(frame);
}

void dressFrame(Frame& frame) {
    const WindowTheme& theme = appearanceOf(frame.session()).theme;
    // Before a Desk has been made the wallpaper is passed over, and the rest is dressed all the
    // same.
    if (auto* desk = frame.area().findChild<QObject*>(Desk::name, Qt::FindDirectChildrenOnly))
        static_cast<Desk*>(desk)->setTheme(theme.of(WindowTheme::Frame).wallpaper);
    for (QToolBar* bar : frame.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        dress(*bar, theme.of(WindowTheme::ToolBar));
    restoreMenuTheme(frame);
}

void storeThemeSwitch(bool on) {
    userIni().set("Temas", "Estilo", on ? 1 : 0);
}

QString ownWallpaper() {
    return wallpaperIni().text("WallPaper", "Vare");
}

void storeOwnWallpaper(const QString& file) {
    wallpaperIni().set("WallPaper", "Vare", file);
}

} // namespace varenso
