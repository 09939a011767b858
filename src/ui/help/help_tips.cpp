/*
 * Finds and shows the help tip of the control under a widget. A widget leads to its control, the
 * control to a help name, and the name to a text in the tip file, with the tool tip and the
 * window's own tip to fall back on. A filter on the application turns right clicks into a menu
 * whose last item asks for that tip.
 */
#include "ui/help/help_tips.h"

#include "base/ini_file.h"
#include "ui/kit/balloon.h"
#include "ui/kit/window.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QPlainTextEdit>

namespace varenso {
namespace {

// Serves both as the help name of the window itself and as the key of its tip in the file.
const QString wholeWindow = "Help";

// A label stands for its buddy, so a click on a prompt finds the entry that it belongs to. Gives
// null when no control holds the widget.
Control* controlOf(const Window& window, const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    const QWidget* meant = label && label->buddy() ? label->buddy() : &widget;
    // From the last, because a list holds the entries that were added after it.
    const auto& controls = window.controls();
    const auto found = std::find_if(controls.rbegin(), controls.rend(),
                                    [&](const auto& control) { return control->contains(meant); });
    return found == controls.rend() ? nullptr : found->get();
}

// An entry takes one line in the file, so a bar in it stands for a line break.
QString storedTip(const QString& section, const QString& name) {
    return IniFile{".\\varensos.tip"}.text(section, name).replace(u'|', u'\n');
}

/// The section that holds what is true of all windows of a kind.
QString sectionOfKind(const Window& window) {
    switch (window.spec().kind) {
    case WindowKind::Browse: return "*Browse";
    case WindowKind::Form: return "*Form";
    // The kind does not tell parameter windows apart, hence the cast.
    default: return dynamic_cast<const ParameterWindow*>(&window) ? "*Parameters" : "*";
    }
}

// Joins the window's own paragraph and that of its kind, whichever of them exist; without either,
// the title serves as the tip.
QString windowTip(const Window& window) {
    QStringList paragraphs{storedTip(window.procedure(), wholeWindow),
                           storedTip(sectionOfKind(window), wholeWindow)};
    paragraphs.removeAll(QString{});
    return paragraphs.isEmpty() ? window.title() : paragraphs.join("\n\n");
}

QMenu* editingMenuOf(QWidget& widget) {
    if (auto* line = qobject_cast<QLineEdit*>(&widget))
        return line->createStandardContextMenu();
    // A click on a memo reaches its viewport, whose parent is the editor itself.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget.parentWidget()))
        return memo->createStandardContextMenu();
    return new QMenu{&widget};
}

// Filters the events of the whole application but answers only for widgets inside its own window,
// and only while that is enabled. Its parent is the window's context, so it goes away with it, and
// Qt then drops the filter.
class RightClicks : public QObject {
public:
    explicit RightClicks(Window& window) : QObject{&window.context()}, window_{window} {
        qApp->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu || !target->isWidgetType())
            return false;
        auto& widget = static_cast<QWidget&>(*target);
        if (!window_.widget().isEnabled() || !window_.widget().isAncestorOf(&widget) || hasOwnMenu(widget))
            return false;
        const Control* control = controlOf(window_, widget);
        if (!control)
            return false;
        QMenu* menu = editingMenuOf(widget);
        // popup() returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        addWhatIsThis(*menu, window_, control->widget());
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        // Stops the event here, or the widget could open its standard menu as well.
        return true;
    }

    // Lists count as having their own menu. Their parent is tested too, because the click lands on
    // the viewport.
    static bool hasOwnMenu(const QWidget& widget) {
        const Qt::ContextMenuPolicy policy = widget.contextMenuPolicy();
        return policy == Qt::CustomContextMenu || policy == Qt::PreventContextMenu ||
               qobject_cast<const QAbstractItemView*>(&widget) ||
               qobject_cast<const QAbstractItemView*>(widget.parentWidget());
    }

    Window& window_;
};

} // namespace

QString helpNameOf(const Window& window, const QWidget& widget) {
    const Control* control = controlOf(window, widget);
    if (!control)
        return wholeWindow;
    // Counts the controls of the same name up to this one. The second "?Até" becomes "Até#2", the
    // first plain "Até"; a control without a name is numbered from the start, "#1". The loop needs
    // no end test, since controlOf took the control from this same list.
    int place = 1;
    for (auto earlier = window.controls().begin(); earlier->get() != control; ++earlier)
        place += (*earlier)->name() == control->name();
    const QString name = control->name().mid(control->name().startsWith(u'?') ? 1 : 0);
    return place == 1 && !name.isEmpty() ? name : name + u'#' + QString::number(place);
}

QString helpTipOf(const Window& window, const QWidget& widget) {
    const QString name = helpNameOf(window, widget);
    if (name == wholeWindow)
        return windowTip(window);
    // The first text that is not empty wins: this window's section, then "*" for the name in any
    // window, then the tool tip.
    for (const QString& tip : {storedTip(window.procedure(), name), storedTip("*", name),
                               controlOf(window, widget)->widget().toolTip()})
        if (!tip.isEmpty())
            return tip;
    return windowTip(window);
}

Task<> showHelpTip(Window& window, QWidget& widget) {
    return showBalloon(window.activity(),
                       {.procedure = "HelpTip",
                        .title = "Varenso",
                        .paper = Qt::white,
                        .anchor = &widget == &window.widget() ? nullptr : &widget,
                        .leastWidth = 28,
                        .mostWidth = 64,
                        .mostLines = 22},
                       [tip = helpTipOf(window, widget)](QTextDocument& text) { text.setPlainText(tip); });
}

void addWhatIsThis(QMenu& menu, Window& window, QWidget& widget) {
    if (!menu.isEmpty())
        menu.addSeparator();
    // Showing help is a task, which a menu's handler cannot await, so it is posted to the window.
    // The context as receiver drops the connection when it is destroyed.
    menu.addAction("&O que é Isto ?", &window.context(), [&window, &widget] {
        window.post([&window, &widget] { return window.showHelp(&widget); });
    });
}

void offerTipsOnRightClick(Window& window) {
    new RightClicks{window};
}

} // namespace varenso
