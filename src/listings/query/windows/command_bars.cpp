/*
 * Builds the menu bar, tool bar and status bar of one window. Commands are entered in order:
 * menu() opens a menu, and the items added after it go there until the next call. Each command
 * becomes one QAction, shared by the menu and the tool bar where it stands in both, and runs
 * through the window's perform(). Predicates and status texts are functions that the window asks
 * again at each refresh.
 */
#include "listings/query/windows/command_bars.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace varenso {
namespace {

/// Takes the status texts of its window's items, which would otherwise rise to the frame.
class StatusBar : public QStatusBar {
public:
    explicit StatusBar(QWidget& window) {
        setSizeGripEnabled(false);
        window.installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        // An empty tip, which Qt sends when the mouse leaves an item, clears the message.
        if (event->type() == QEvent::StatusTip)
            showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return event->type() == QEvent::StatusTip;
    }
};

} // namespace

CommandBars::CommandBars(Window& window)
    : window_{window}, menus_{new QMenuBar}, tools_{&window.add(new QToolBar)} {
    menus_->setNativeMenuBar(false);
    tools_->setIconSize({22, 22});
    QLayout& layout = *window.widget().layout();
    layout.setMenuBar(menus_);
    layout.setContentsMargins(8, 2, 8, 0);
    layout.setSpacing(0);
}

QMenu& CommandBars::menu(const QString& title) {
    menu_ = menus_->addMenu(title);
    // The frame's menus have the same letters.
    window_.onKey(QKeySequence::mnemonic(title),
                  [bar = menus_, menu = menu_] { bar->setActiveAction(menu->menuAction()); });
    return *menu_;
}

QAction& CommandBars::newAction(Action action, Predicate enabled) {
    auto* created = new QAction{menus_};
    // Asks the predicate again when the action runs, since the state may have changed after the
    // last refresh. It captures a copy of `enabled`, which leaves the original to be moved into
    // the refresh callback below.
    const Action whileEnabled = [action = std::move(action), enabled]() -> Task<> {
        if (!enabled || enabled())
            co_await action.run();
    };
    QObject::connect(created, &QAction::triggered, &window_.context(),
                     [&window = window_, whileEnabled] { window.perform(whileEnabled); });
    if (enabled)
        window_.onRefresh([created, enabled = std::move(enabled)] { created->setEnabled(enabled()); });
    return *created;
}

QAction& CommandBars::item(const BarCommand& command, Action action, Predicate enabled) {
    QAction& item = newAction(std::move(action), std::move(enabled));
    item.setText(command.text);
    item.setStatusTip(command.status);
    item.setToolTip(command.tip);
    if (command.iconName)
        item.setIcon(icon(command.iconName));
    // menu_ is null until menu() is called, so that call must come before the first item.
    menu_->addAction(&item);
    return item;
}

QAction& CommandBars::button(const char* iconName, const QString& tip, Action action, Predicate enabled) {
    QAction& button = newAction(std::move(action), std::move(enabled));
    button.setIcon(icon(iconName));
    button.setToolTip(tip);
    tools_->addAction(&button);
    return button;
}

QAction& CommandBars::command(const BarCommand& command, Action action, Predicate enabled) {
    QAction& both = item(command, std::move(action), std::move(enabled));
    tools_->addAction(&both);
    return both;
}

void CommandBars::addStatusBar(std::function<QString()> second, std::function<QString()> third) {
    QStatusBar& bar = window_.add(new StatusBar{window_.widget()});
    // The list of functions ends with the loop, so each refresh callback captures a copy of
    // `text`.
    for (const auto& text : {std::move(second), std::move(third)}) {
        auto* zone = new QLabel;
        zone->setTextFormat(Qt::PlainText);
        zone->setMinimumWidth(widthFor("@s16", zone->fontMetrics()));
        bar.addPermanentWidget(zone);
        window_.onRefresh([zone, text] { zone->setText(text()); });
    }
}

} // namespace varenso
