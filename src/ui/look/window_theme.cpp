/*
 * Turns a style file into one `KindStyle` for each kind of window, and loads the pictures that
 * styles name. `readChoice` or `Init` settles the colour depth, `LoadStyle` then reads the
 * sections for that depth, and `of` hands out the results. Colours pass through `storedColour`,
 * where an invalid colour means that the control keeps its own. Pictures live in a table shared by
 * the whole program, which `stylePicture` fills in the background.
 */
#include "ui/look/window_theme.h"

#include "base/folders.h"
#include "base/ini_file.h"
#include "base/text_file.h"
#include "print/image_file.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace varenso {
namespace {

constexpr qint64 none = -1;
constexpr qint64 silver = 0xC0C0C0;
constexpr quint32 systemFlag = 0x80000000;
constexpr int widestListBorder = 8;

// The tool bar has no entry, because `LoadStyle` derives it from the frame's section.
constexpr std::pair<WindowTheme::Kind, const char*> sectionSuffixes[] = {
    {WindowTheme::Browse, " Browse"}, {WindowTheme::Form, " Form"},       {WindowTheme::Frame, " Frame"},
    {WindowTheme::Window, " Window"}, {WindowTheme::Process, " Process"}, {WindowTheme::Viewer, " Viewer"},
};

const QString choiceSection = "varenso";

IniFile choices() {
    return IniFile{stylesFolder + R"(\ESTILOS.INI)"};
}

QPalette::ColorRole systemRole(quint32 number) {
    switch (number) {
    case 5: return QPalette::Base;
    case 6:
    case 7:
    case 8:
    case 18: return QPalette::Text;
    case 2:
    case 13: return QPalette::Highlight;
    case 9:
    case 14: return QPalette::HighlightedText;
    case 16: return QPalette::Mid;
    case 17: return QPalette::PlaceholderText;
    default: return QPalette::Window;
    }
}

/// A name after "~" ships with the program, and one without a folder lies with the styles.
QString located(const QString& name) {
    // "~pictures\a.bmp" becomes "pictures\a.bmp", which stays outside the styles folder.
    if (name.startsWith(u'~'))
        return name.sliced(1);
    // Only the start of the name counts: "C:\a.bmp" and ".\a.bmp" stay, while "a.bmp" and
    // "blue\a.bmp" go under the styles folder. An empty name must stay empty, as that is how a
    // missing picture is recognised, and testing it first keeps `name[0]` within the string.
    const bool asWritten = name.isEmpty() || QStringView{u"\\/."}.contains(name[0]) || name.mid(1, 1) == ":";
    return asWritten ? name : stylesFolder + u'\\' + name;
}

// One section of a style file. It refers to the `IniFile` without owning it, so the file must
// outlive the section, as it does in `LoadStyle`.
class Section {
public:
    Section(const IniFile& file, QString name) : file_{file}, name_{std::move(name)} {}

    QString text(const QString& key) const { return file_.text(name_, key); }
    int number(const QString& key, int fallback = 0) const { return file_.number(name_, key, fallback); }
    bool isOn(const QString& key) const { return number(key) == 1; }

    // The fallback replaces only text that is not a decimal number. A stored -1 is a number, so it
    // gives an invalid colour even where the fallback is silver.
    QColor colour(const QString& key, qint64 fallback = none) const {
        bool isNumber = false;
        const qint64 stored = text(key).toLongLong(&isNumber);
        return storedColour(isNumber ? stored : fallback);
    }
    /// For the keys in which 0 is not black, but leaves the control its own colour.
    QColor colourUnlessZero(const QString& key, qint64 fallback = none) const {
        // The fallback is applied before the test for black, so a stored 0 gives an invalid colour
        // and not the fallback. A system colour that happens to be black is dropped as well.
        const QColor read = colour(key, fallback);
        return read == Qt::black ? QColor{} : read;
    }
    Wallpaper wallpaper(const QString& key) const {
        // For "WallPaper" this reads "WallPaperType". 1 centres and 2 tiles; 0 and numbers outside
        // the enum fill, so no unknown value is cast to `Fit`.
        const int type = number(key + "Type");
        const bool known = type == Wallpaper::Centred || type == Wallpaper::Tiled;
        return {located(text(key)), known ? static_cast<Wallpaper::Fit>(type) : Wallpaper::Filling};
    }

private:
    const IniFile& file_;
    QString name_;
};

// Most values come from the section of the kind, but the list border, the icons and the direction
// come from `common` and are the same for every kind. The border is held between 1 and 8, so 0
// gives 1 and 20 gives 8. Without a selected picture of its own, a button uses its normal one for
// both states.
KindStyle readKind(const Section& kind, const Section& common) {
    const bool pictured = kind.isOn("CoolButtons");
    const QString button = kind.text("CoolButton");
    const QString selectedButton = kind.text("CoolButtonSelected");
    return {
        .themed = true,
        .wallpaper = kind.wallpaper("WallPaper"),
        .background = kind.colourUnlessZero("BackGroundColor", silver),
        .text = kind.colour("TextFontColor"),
        .activeTab = kind.colourUnlessZero("ActiveTabColor", silver),
        .activeTabText = kind.colour("ActiveTabFontColor"),
        .inactiveTab = kind.colourUnlessZero("InActiveTabColor", silver),
        .inactiveTabText = kind.colour("InactiveTabFontColor"),
        .onTabText = kind.colour("OnTabFontColor"),
        .transparentSheet = kind.isOn("TransparentSheet"),
        .entry = kind.colourUnlessZero("EntryColor"),
        .requiredEntry = kind.colourUnlessZero("RequiredEntryColor"),
        .selectedEntry = kind.colour("SelectedEntryColor"),
        .readOnlyEntry = kind.colourUnlessZero("ReadOnlyColor"),
        .list = kind.colour("ListColor"),
        .listText = kind.colour("ListFontColor"),
        .selection = kind.colour("ListSelectedFillColor"),
        .selectionText = kind.colour("ListSelectedFontColor"),
        .line = kind.colour("GridColor"),
        .boxedEntries = !kind.isOn("DisableEntries"),
        .boxedLists = !kind.isOn("DisableLists"),
        .listBorderWidth = std::clamp(common.number("ListBorderWidth", 2), 1, widestListBorder),
        .buttonText = kind.colour("ButtonFontColor"),
        .flatButtons = kind.isOn("FlatButtons"),
        .buttonIcons = !common.isOn("NoIcons"),
        .buttonCursor = kind.text("ButtonCursor"),
        .buttonPicture = pictured ? located(button) : QString{},
        .selectedButtonPicture =
            pictured ? located(selectedButton.isEmpty() ? button : selectedButton) : QString{},
        .direction = common.isOn("Layout") ? Qt::RightToLeft : Qt::LeftToRight,
    };
}

/// The tool bar has the frame's buttons, on a background of its own.
KindStyle readToolBar(const Section& frame, KindStyle style) {
    style.wallpaper = frame.wallpaper("ToolBarBackground");
    // `style` is a copy of the frame's, whose background would otherwise carry over to the tool
    // bar.
    style.background = {};
    if (const QColor text = frame.colourUnlessZero("ToolBarFontColor"); text.isValid())
        style.text = style.buttonText = text;
    return style;
}

/// The pictures of the styles, by their files as they stand, each asked for once; empty while on its way.
/// They are painted again and again, by the window thread alone.
QHash<QString, std::optional<QPixmap>>& stylePictures() {
    static QHash<QString, std::optional<QPixmap>> pictures;
    return pictures;
}

} // namespace

QPixmap stylePicture(const QString& name) {
    const QString state = pictureFileState(name);
    if (state.isEmpty())
        return {};
    auto& pictures = stylePictures();
    // A picture still on its way is known but has no value, so it gives an empty pixmap and is not
    // asked for again.
    if (const auto known = pictures.constFind(state); known != pictures.cend())
        return known->value_or(QPixmap{});
    // The entry goes in before the loading starts, so that further paints find it and do not start
    // another load.
    pictures.insert(state, std::nullopt);
    loadImageLater(name, QCoreApplication::instance(), [state](const QImage& picture) {
        // Looked up again by its key, since a reference kept from the call could dangle once the
        // table has grown. A null image is stored too, as an empty pixmap, and so counts as come.
        stylePictures()[state] = QPixmap::fromImage(picture);
        for (QWidget* window : QApplication::topLevelWidgets())
            window->update();
    });
    return {};
}

bool isStylePictureOnItsWay(const QString& name) {
    // The state is taken afresh, so a file whose state has changed since it was asked for counts
    // as not asked for.
    const auto known = stylePictures().constFind(pictureFileState(name));
    return known != stylePictures().cend() && !known->has_value();
}

QColor storedColour(qint64 stored) {
    // Narrowing to 32 bits makes signed and unsigned spellings equal: -2147483643 is 0x80000005,
    // which gives the palette's `Base`.
    const auto bits = static_cast<quint32>(stored);
    // This must come before the test of the system flag, which is set in 0xFFFFFFFF too.
    if (bits == static_cast<quint32>(none))
        return {};
    if (bits & systemFlag)
        return QGuiApplication::palette().color(QPalette::Active, systemRole(bits & ~systemFlag));
    // `qBlue` takes the lowest byte, which holds red in this order: 0x0000FF gives pure red.
    return {qBlue(bits), qGreen(bits), qRed(bits)};
}

void WindowTheme::readChoice() {
    styleFile = choices().text(choiceSection, "Theme", WindowTheme{}.styleFile);
    // `Init` sets a depth above 0, so the switch has to be applied after it. The styles themselves
    // are not read until `LoadStyle`.
    Init();
    if (choices().number(choiceSection, "Enabled", 1) == 0)
        switchOff();
}

void WindowTheme::Init() {
    const int bits = QGuiApplication::primaryScreen()->depth();
    const int forced = IniFile{"WIN.INI"}.number("WindowTheme", "ColorDepth");
    // A positive number from the settings wins over the screen. Otherwise 4 bits give 1, 8 give 2,
    // and 24 or 32 give 3.
    colorDepth_ = forced > 0 ? forced : bits <= 4 ? 1 : bits <= 8 ? 2 : 3;
}

// The depth is part of the section names, such as "Basic3 Browse", so it must be settled before
// this runs, and a change of depth takes effect only when this runs again.
void WindowTheme::LoadStyle() {
    const IniFile file{located(styleFile)};
    const Section common{file, "Style"};
    for (const auto& [kind, suffix] : sectionSuffixes) {
        const Section section{file, "Basic" + QString::number(colorDepth_) + suffix};
        kinds_[kind] = readKind(section, common);
        if (kind == Frame)
            kinds_[ToolBar] = readToolBar(section, kinds_[Frame]);
    }
}

// `switchOff` leaves what was loaded in place, so the check of the depth is what hides it, and
// `Init` brings it back without another load. A kind that was not loaded gets the look without a
// theme.
KindStyle WindowTheme::of(Kind kind) const {
    return colorDepth_ > 0 && kinds_.contains(kind) ? kinds_.at(kind) : KindStyle{};
}

void storeThemeChoice(const QString& key, const QString& value) {
    choices().set(choiceSection, key, value);
}

} // namespace varenso
