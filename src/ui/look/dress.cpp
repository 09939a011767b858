#include "ui/look/dress.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace varenso {
namespace {

constexpr const char* dressProperty = "dress";

/// Whether the picture of the buttons' cursor is still on its way.
bool dressButtons(QWidget& root, const KindStyle& style);

/// Lives with its window, holds the style and paints the wallpaper.
class Dress : public QObject {
public:
    static Dress* on(const QWidget& root) {
        return static_cast<Dress*>(root.property(dressProperty).value<QObject*>());
    }

    explicit Dress(QWidget& root) : QObject{&root}, hasOwnColours{root.testAttribute(Qt::WA_SetPalette)} {
        root.setProperty(dressProperty, QVariant::fromValue<QObject*>(this));
        root.installEventFilter(this);
    }
    ~Dress() override { parent()->setProperty(dressProperty, {}); }
    Q_DISABLE_COPY_MOVE(Dress)

    /// As a message on white has.
    const bool hasOwnColours;
    KindStyle style;
    /// The buttons take their cursor at a paint after its picture has come.
    bool cursorOnItsWay = false;

private:
    bool eventFilter(QObject* root, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto* widget = static_cast<QWidget*>(root);
        if (cursorOnItsWay)
            cursorOnItsWay = dressButtons(*widget, style);
        if (!style.wallpaper.isBlank()) {
            QPainter painter{widget};
            style.wallpaper.paint(painter, widget->rect(), *widget);
        }
        return false;
    }
};

/// A palette of only these roles, so that the others are inherited. What is disabled keeps its grey.
QPalette paletteOf(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
    QPalette palette;
    for (const auto& [role, colour] : colours) {
        if (!colour.isValid())
            continue;
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
        if (role == QPalette::Window)
            palette.setColor(QPalette::Disabled, role, colour);
    }
    return palette;
}

/// A picture that ships with the program. Any other name, such as "!Hand", gives the pointing hand.
QCursor cursorNamed(QString name) {
    const QPixmap picture = stylePicture(name.remove(u'~'));
    return picture.isNull() ? QCursor{Qt::PointingHandCursor} : QCursor{picture};
}

bool dressButtons(QWidget& root, const KindStyle& style) {
    const QCursor cursor = style.buttonCursor.isEmpty() ? QCursor{} : cursorNamed(style.buttonCursor);
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button))
            continue;
        if (style.buttonCursor.isEmpty())
            button->unsetCursor();
        else
            button->setCursor(cursor);
    }
    return !style.buttonCursor.isEmpty() && isStylePictureOnItsWay(QString{style.buttonCursor}.remove(u'~'));
}

void dressLists(QWidget& root, const KindStyle& style) {
    for (QAbstractItemView* list : root.findChildren<QAbstractItemView*>()) {
        if (style.listText.isValid())
            list->setPalette(paletteOf({{QPalette::Text, style.listText}}));
        // Makes the list ask again how wide its border is.
        list->setFrameStyle(list->frameStyle());
    }
}

} // namespace

void dress(QWidget& root, KindStyle style, const QColor& textColour) {
    Dress& worn = Dress::on(root) ? *Dress::on(root) : *new Dress{root};
    const auto ink = [&](const QColor& themed) { return themed.isValid() ? themed : textColour; };
    if (worn.hasOwnColours) {
        style.wallpaper = {};
    } else {
        root.setPalette(paletteOf({{QPalette::Window, style.background},
                                   {QPalette::WindowText, ink(style.text)},
                                   {QPalette::Text, textColour},
                                   {QPalette::ButtonText, ink(style.buttonText)},
                                   {QPalette::Highlight, style.selection},
                                   {QPalette::HighlightedText, style.selectionText}}));
    }
    worn.style = std::move(style);

    root.setLayoutDirection(worn.style.direction);
    for (QTabWidget* sheet : root.findChildren<QTabWidget*>())
        sheet->setPalette(paletteOf({{QPalette::WindowText, worn.style.onTabText}}));
    worn.cursorOnItsWay = dressButtons(root, worn.style);
    dressLists(root, worn.style);
    root.update();
}

const KindStyle& dressOf(const QWidget* widget) {
    static const KindStyle undressed;
    for (; widget; widget = widget->parentWidget())
        if (const Dress* worn = Dress::on(*widget))
            return worn->style;
    return undressed;
}

} // namespace varenso
