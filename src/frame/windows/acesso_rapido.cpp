/*
 * Shows the menu as a tree, in a window that is brought forward if it is already open. `MenuTree`
 * builds its rows from `mainMenu()` and keeps each command's name in the row; a double click posts
 * `frame.start` with that name. While filling, it measures the widest row, which serves for the
 * tree's least size and for the column's built-in width. The user's column width is read back when
 * the control opens and stored when it closes.
 */
#include "frame/windows/acesso_rapido.h"

#include "base/ini_file.h"
#include "frame/menu.h"
#include "frame/windows/lembrete.h"
#include "ui/help/help_tips.h"
#include "ui/kit/single_window.h"

#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

namespace varenso {
namespace {

/// The tree leaves to the menu what acts on the frame itself, and most of its themes.
bool isInTree(const QString& command) {
    static const QStringList menuOnly{
        "Cut",        "Copy",           "Paste",      "PrinterSetup", "Tile",
        "Cascade",    "ArrangeIcons",   "Close",      "HelpIndex",    "HelpSearch",
        "HelpOnHelp", "OperatorBrowse", "LockScreen", "ChangeLogin",  "CurrentlyLoggedIn"};
    static const QStringList themes{"WINDOWS2K",   "XPLunaBlue", "XPLunaBlueLight",
                                    "XPLunaGreen", "AUTO",       "AUTONOBAR"};
    // A theme is judged by what follows the colon: "MenuTheme:XPLunaBlue" is shown,
    // "MenuTheme:BabyBlue" is not. An item without a command passes, as an empty name is not in
    // `menuOnly`.
    return command.startsWith("MenuTheme:") ? themes.contains(command.section(u':', 1))
                                            : !menuOnly.contains(command);
}

class MenuTree : public Control {
public:
    MenuTree(Window& window, Frame& frame) : Control{window, new QTreeWidget} {
        named("?RelTree");
        tree().setHeaderLabel("Clique 2 vezes para processar um item");
        tree().setStatusTip("Rotina Principal");
        tree().setRootIsDecorated(false);
        tree().setContextMenuPolicy(Qt::CustomContextMenu);
        tree().header()->setStretchLastSection(false);
        // Must come before the minimum size, which needs the `widest_` measured here.
        fill();
        tree().setMinimumSize(
            std::max(widthFor("@s80", tree().fontMetrics()),
                     widest_ + tree().verticalScrollBar()->sizeHint().width() + 2 * tree().frameWidth()),
            420);
        // Done before the signals are connected, so the handler for collapsed rows does not see
        // it.
        contractAll();

        QObject* context = &window.context();
        QObject::connect(&tree(), &QTreeWidget::itemDoubleClicked, context,
                         [&window, &frame](QTreeWidgetItem* row) {
                             // The name is copied out now, so the posted call does not depend on
                             // the row.
                             window.post([&frame, command = row->data(0, Qt::UserRole).toString()] {
                                 frame.start(command);
                             });
                         });
        // Closing an open child raises this signal again for that child, so the whole branch below
        // is closed level by level.
        QObject::connect(&tree(), &QTreeWidget::itemCollapsed, context, [](QTreeWidgetItem* row) {
            // A row opens one level at a time, and the root never stays shut.
            for (int child = 0; child < row->childCount(); ++child)
                row->child(child)->setExpanded(false);
            if (!row->parent())
                row->setExpanded(true);
        });
        QObject::connect(&tree(), &QWidget::customContextMenuRequested, context,
                         [this](QPoint at) { showMenu(at); });
        window.onKey(Qt::CTRL | Qt::Key_Right, [this] { tree().expand(tree().currentIndex()); });
        window.onKey(Qt::CTRL | Qt::Key_Left, [this] { tree().collapse(tree().currentIndex()); });
    }

    void expandAll() {
        tree().expandAll();
        tree().setCurrentItem(tree().topLevelItem(0));
    }

    void contractAll() {
        tree().collapseAll();
        tree().topLevelItem(0)->setExpanded(true);
        tree().setCurrentItem(tree().topLevelItem(0));
    }

private:
    QTreeWidget& tree() const { return static_cast<QTreeWidget&>(widget()); }

    void fill() {
        // `branch` holds the path to the last row: the entry at index n is the parent of a row at
        // depth n. After rows at depths 0, 1 and 2 it has four entries; a next row at depth 1 cuts
        // it to two and hangs under the row at depth 0. Depths may grow only by one at a time, or
        // `resize` would pad the path with null.
        std::vector branch{new QTreeWidgetItem{&tree(), {"Menu Principal"}}};
        branch.front()->setIcon(0, icon("view-list-tree"));
        for (const MenuItem& item : mainMenu()) {
            if (!item.text || !isInTree(item.command))
                continue;
            branch.resize(item.depth + 1);
            auto* row = new QTreeWidgetItem{branch.back(), {QString{item.text}.remove(u'&')}};
            // The root takes no indentation, so a row at depth 2 stands three steps in. Rows in
            // closed branches count too, so opening one does not call for a wider column.
            widest_ =
                std::max(widest_, (item.depth + 1) * tree().indentation() +
                                      tree().style()->pixelMetric(QStyle::PM_SmallIconSize) +
                                      tree().fontMetrics().horizontalAdvance(row->text(0)) + textMargin);
            row->setIcon(0, icon(item.command ? "go-next" : "document-open-folder"));
            row->setData(0, Qt::UserRole, QString{item.command});
            branch.push_back(row);
        }
    }

    void showMenu(QPoint at) {
        // `popup` returns at once, so the menu cannot live on the stack; it deletes itself when
        // closed.
        auto* menu = new QMenu{&tree()};
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction("E&xpand All", &window().context(), [this] { expandAll(); });
        menu->addAction("Co&ntract All", &window().context(), [this] { contractAll(); });
        addWhatIsThis(*menu, window(), tree());
        menu->popup(tree().viewport()->mapToGlobal(at));
    }

    /// The width that the user gave the column holds until the built-in one changes.
    void open() override {
        // An empty preference reads as 0 and gives the built-in width. If 400 was stored beside a
        // default of 310 and the longest item now needs 330, the defaults differ and 330 is used.
        const int left = window().preference(formatKey()).toInt();
        const bool holds =
            left > 0 && window().preference(formatKey() + "_Default").toInt() == builtInWidth();
        tree().setColumnWidth(0, holds ? left : builtInWidth());
    }

    void close(IniChanges& changes) override {
        changes.set("Preferences", formatKey(), tree().columnWidth(0))
            .set("Preferences", formatKey() + "_Default", builtInWidth());
    }

    QString formatKey() const { return window().preferenceKey("ktBrowseFormat", "RelTree"); }
    /// Room for the longest row, at its depth, in the window's font.
    int builtInWidth() const { return widest_; }

    static constexpr int textMargin = 24;
    int widest_ = 0;
};

} // namespace

Task<> Acesso_rapido(Activity& activity, Frame& frame) {
    const WindowSpec spec{.procedure = "Acesso_rapido",
                          .title = "Rotina Principal",
                          .number = 6,
                          .guarded = true,
                          .resizable = true,
                          .followsEnterAsTab = false};
    if (bringForward(activity.session(), spec.procedure))
        co_return;

    Window window{activity, spec};
    MenuTree& tree = window.add(std::make_unique<MenuTree>(window, frame), {}, 1);
    window.command({.text = "+", .tip = "Expande todos os níveis do Menu"}, [&] { tree.expandAll(); })
        .named("?BEXP");
    window.command({.text = "-", .tip = "Contrai todos os níveis do Menu"}, [&] { tree.contractAll(); })
        .named("?BCON");
    window.alignCommandsRight();
    window.closeCommand({"Saída", faces::close.iconName}).named("?BMTClose");
    window.startAt(tree);
    window.onOpen([&] { activity.session().start(Lembrete); });
    co_await window.run();
}

} // namespace varenso
