#pragma once

#include "ui/look/wallpaper.h"

#include <QColor>

#include <map>

namespace varenso {

/// The folder of the style files and their pictures, beside the program folder.
inline const QString stylesFolder = R"(..\ESTILOS)";

/// A picture that a style names, from the program folder, drawn as `loadImage` draws one. None while it is on
/// its way, and when it is missing, is no regular file or cannot be read within the bounds of a picture from
/// outside. A control may ask for its picture at every paint: each file as it stands is drawn once, and the
/// windows are painted again when it has come.
QPixmap stylePicture(const QString& name);
/// Asked for by `stylePicture`, and not yet come.
bool isStylePictureOnItsWay(const QString& name);

/// Settings hold a colour as 0xBBGGRR, or as 0x80000000 plus the number of a system colour. Invalid for -1.
QColor storedColour(qint64 stored);

/// What a theme says of one kind of window. An invalid colour leaves the control its own, so the default
/// values are the look without a theme.
struct KindStyle {
    bool themed = false;
    Wallpaper wallpaper;
    QColor background, text;
    QColor activeTab, activeTabText, inactiveTab, inactiveTabText, onTabText;
    bool transparentSheet = false;
    QColor entry, requiredEntry, selectedEntry, readOnlyEntry;
    QColor list, listText, selection, selectionText;
    /// Of the grid of a list, and of the boxes around entries and lists.
    QColor line;
    bool boxedEntries = true;
    bool boxedLists = true;
    int listBorderWidth = 1;
    QColor buttonText;
    bool flatButtons = false;
    bool buttonIcons = true;
    QString buttonCursor, buttonPicture, selectedButtonPicture;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

/// The colours and pictures of the chosen style file. What is missing or garbled there takes its default.
class WindowTheme {
public:
    enum Kind { Browse, Form, Frame, Window, Process, Viewer, ToolBar };

    /// Takes the style file and the switch that the theme chooser left in "ESTILOS.INI".
    void readChoice();
    /// Switches themes on, at the screen's colour depth.
    void Init();
    void switchOff() { colorDepth_ = 0; }
    void LoadStyle();

    KindStyle of(Kind kind) const;
    /// 1 for up to 16 colours, 2 for up to 256, 3 for more; 0 while themes are off.
    int colorDepth() const { return colorDepth_; }

    /// A bare name lies in the styles folder.
    QString styleFile = "Style.Ini";

private:
    int colorDepth_ = 0;
    std::map<Kind, KindStyle> kinds_;
};

/// A key of the theme chooser's in "ESTILOS.INI".
void storeThemeChoice(const QString& key, const QString& value);

} // namespace varenso
