/*
 * Builds the main window and routes what is chosen in it. Menu items, quick buttons and shortcuts
 * lead by name to start, which runs one of the frame's own commands directly or, after a check of
 * the operator's rights, starts a table command as an activity of the session. Navigation buttons
 * go to the active window instead. The session calls back through two hooks, which the constructor
 * sets and the destructor clears. Both sets of commands have to be complete before the menus and
 * the tool bar are built, because an item is enabled according to whether its command is known.
 */
#include "frame/frame.h"

#include "frame/menu.h"
#include "frame/menu_theme.h"
#include "ui/kit/message_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace varenso {
namespace {

// The tip here is the general one; updateTools puts the active window's own in its place when
// there is one.
struct ToolFace {
    Tool tool;
    const char* iconName;
    const char* tip;
};

constexpr ToolFace navigationButtons[] = {
    {Tool::First, "go-top", "Vá para a Primeira Página"},
    {Tool::PreviousPage, "arrow-up-double", "Vá para a Página Anterior"},
    {Tool::Previous, "go-up", "Vá para o Registro Anterior"},
    {Tool::Find, "edit-find", "Localize o Registro"},
    {Tool::Next, "go-down", "Vá para o Próximo Registro"},
    {Tool::NextPage, "arrow-down-double", "Vá para a Próxima Página"},
    {Tool::Last, "go-bottom", "Vá para a Última Página"},
    {Tool::Select, "dialog-ok-apply", "Selecione este Registro"},
    {Tool::Insert, "list-add", "Inclua um Novo Registro    "},
    {Tool::Change, "document-edit", "Recupere este Registro"},
    {Tool::Delete, "edit-delete", "Exclua este Registro"},
    {Tool::Ditto, "edit-undo", "Valor Anterior"},
    {Tool::Help, "help-whatsthis", "Ajuda"},
};

// Without a tip the text serves for both, as buildToolBar arranges.
struct QuickButton {
    const char* command;
    const char* iconName;
    const char* text;
    const char* tip = nullptr;
};

constexpr QuickButton quickButtons[] = {
    {"Agenda", "view-calendar", "Agenda"},
    {"Calculadora", "accessories-calculator", "Calculadora"},
    {"Temas", "color-management", "Temas", "Estilos"},
    {"HelpKey", "help-contents", "Ajuda do Sistema", "Orientação sobre o uso dos sistema"},
    {"Fontes", "dialog-text-and-font", "Seleciona Fonte das Telas do Sistema"},
    {"MenuPrincipal", "view-list-tree", "Acesso Rápido"},
    {"Avisa_contrato", "appointment-new", "Contratos Vencidos"},
    {"ProgramSetup", "configure", "Parâmetros dos dados"},
};

/// Cut, copy and paste are slots of every widget that edits text.
std::function<void()> onFocusWidget(const char* slot) {
    // The widget is looked up when the command runs, not when it is made, so the action reaches
    // whatever has the focus then. The slot's name is held as a bare pointer and must outlive the
    // function, as a string literal does. The lookup wants the signature "cut()", the call just
    // "cut".
    return [slot] {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->metaObject()->indexOfSlot(QByteArray{slot} + "()") >= 0)
            QMetaObject::invokeMethod(focus, slot);
    };
}

} // namespace

Frame::Frame(Session& session, CommandTable commands)
    : session_{session}, commands_{std::move(commands)}, area_{new QMdiArea} {
    // These run at once, outside any activity, and start does not check rights for them.
    ownCommands_ = {
        {"Cut", onFocusWidget("cut")},
        {"Copy", onFocusWidget("copy")},
        {"Paste", onFocusWidget("paste")},
        {"Tile", [this] { area_->tileSubWindows(); }},
        {"Cascade", [this] { area_->cascadeSubWindows(); }},
        {"ArrangeIcons", [this] { arrangeIcons(); }},
        {"Close", [this] { close(); }},
        {"HelpKey", [this] { pressHelpKey(); }},
    };
    // In the table rather than among the own commands because it waits for a dialog and must pass
    // the check of rights. Reading the rights again afterwards lets a change show in the menus
    // straight away.
    commands_.emplace_back("EditRights", [](Activity& activity, Frame& frame) -> Task<> {
        if (const auto& edit = activity.session().hooks.editRights)
            co_await edit(activity, mainArea,
                          {"Access", "Dados", "Relatórios", "Exclui lançamentos", "Lança atrasados"});
        frame.applyRights();
    });
    // Gives each theme a command of its own under the prefix "MenuTheme:". The name is captured by
    // value, since the loop variable is gone when the command runs.
    for (const QString& theme : menuThemeNames())
        commands_.emplace_back("MenuTheme:" + theme, [theme](Activity&, Frame& frame) -> Task<> {
            ApplyMenuTheme(frame, theme);
            co_return;
        });

    setWindowTitle("VARENSO");
    // Otherwise a right click would open QMainWindow's own menu, in which the tool bar can be
    // hidden.
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(1280, 720);
    // Without this option, activating another window while one is maximized would maximize that
    // one as well.
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    buildMenus();
    buildToolBar();
    buildStatusBar();
    addAction({}, Qt::CTRL | Qt::Key_F8, this, [this] { start("EditRights"); });
    addAction({}, Qt::Key_F1, this, [this] { start("HelpIndex"); });

    session_.area = area_;
    session_.hooks.toolsChanged = [this] { updateTools(); };
    // A command that the frame does not know is let through; for a known one the rights are read
    // afresh from the store that is passed in.
    session_.hooks.mayStart = [this](Store& store, const QString& command) {
        return !has(command) || allows(command, rightsOf(store, session_.user.number, mainArea));
    };
    updateTools();
    applyRights();
}

// Both hooks hold a pointer to this frame, and the session outlives it.
Frame::~Frame() {
    session_.hooks.toolsChanged = {};
    session_.hooks.mayStart = {};
}

// Turns the flat list of items into nested menus. The stack holds the menus open at the current
// point, so an item of depth 2 goes into the second menu on it. Items of depth 0 have to be menus,
// and no item may lie more than one level below the menu before it, or the stack would be padded
// with null pointers.
void Frame::buildMenus() {
    std::vector<QMenu*> open;
    const std::span<const MenuItem> items = mainMenu();
    for (auto item = items.begin(); item != items.end(); ++item) {
        // Going back from depth 3 to 1 drops two menus from the stack, and the item lands in the
        // top-level one.
        open.resize(item->depth);
        if (!item->text) {
            open.back()->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (item->command) {
            action = open.back()->addAction(item->text);
            bind(*action, item->command);
        } else {
            open.push_back(open.empty() ? menuBar()->addMenu(item->text) : open.back()->addMenu(item->text));
            action = open.back()->menuAction();
        }
        action->setStatusTip(item->hint);
        action->setVisible(!item->hidden);
        // An item that bind has disabled for want of a command is left out; applyRights would
        // otherwise enable it.
        if (item->right && action->isEnabled())
            restricted_.emplace_back(action, item->right);
    }
}

void Frame::buildToolBar() {
    QToolBar* bar = addToolBar("Ferramentas");
    bar->setMovable(false);
    bar->setIconSize({22, 22});
    for (const auto& [tool, iconName, tip] : navigationButtons) {
        // The window is asked for at the moment of the click, as another may have become active
        // since the bar was built.
        QAction* action = bar->addAction(icon(iconName), tip, this, [this, tool] {
            if (Window* window = session_.activeWindow())
                window->press(tool);
        });
        tools_.push_back({tool, action, tip});
    }
    bar->addSeparator();
    for (const auto& [command, iconName, text, tip] : quickButtons) {
        QAction* action = bar->addAction(icon(iconName), text);
        action->setToolTip(tip ? tip : text);
        bind(*action, command);
    }
}

void Frame::buildStatusBar() {
    // Hints of menu items take the place of the first zone while they show.
    statusBar()->addWidget(new QLabel{" F1=Ajuda"}, 1);
    auto* folder = new QLabel{"Usando base de dados em: " + session_.dataPath};
    // A label would otherwise guess the format, and a path that resembles markup would not show as
    // it is.
    folder->setTextFormat(Qt::PlainText);
    // Lets the label shrink, so that a long path does not force a wide frame.
    folder->setMinimumWidth(1);
    statusBar()->addPermanentWidget(folder);
}

// The object name is what action searches by. If a menu item and a quick button share a command,
// both work, but action returns just one of them.
void Frame::bind(QAction& action, const QString& command) {
    action.setObjectName(command);
    action.setEnabled(has(command));
    connect(&action, &QAction::triggered, this, [this, command] { start(command); });
}

QAction* Frame::action(const QString& command) const {
    return findChild<QAction*>(command);
}

bool Frame::has(const QString& command) const {
    return ownCommands_.contains(command) ||
           std::ranges::find(commands_, command, &Command::name) != commands_.end();
}

// Own commands are looked up first and so win over a table command of the same name. An unknown
// name is ignored.
void Frame::start(const QString& name) {
    if (const auto own = ownCommands_.find(name); own != ownCommands_.end())
        return own->second();
    const auto command = std::ranges::find(commands_, name, &Command::name);
    if (command == commands_.end())
        return;
    // An unsaved form can keep the frame open for an operator who has no right to it.
    if (!allows(name, applyRights()))
        return session_.start(AccessRestricted);
    // The function is copied into the activity, which therefore does not depend on the table
    // entry.
    session_.start([this, start = command->start](Activity& activity) { return start(activity, *this); },
                   name);
}

// The right of access is needed for every command checked here, besides what the menu asks for
// this one.
bool Frame::allows(const QString& command, unsigned rights) {
    return (rights & accessRight) && menuAllows(command, rights);
}

// Expects session_.data to be set, which changeEvent tests before it calls. Until a first reading
// succeeds rights_ is 0, and all restricted items are disabled.
unsigned Frame::applyRights() {
    try {
        Store store{session_.data.value()};
        rights_ = rightsOf(store, session_.user.number, mainArea);
    } catch (const Error&) {
        // While they cannot be read, the last rights known hold; the command itself will report the trouble.
    }
    // Any one bit in common is enough when an item's right consists of several.
    for (const auto& [action, right] : restricted_)
        action->setEnabled(rights_ & right);
    return rights_;
}

// With no active window, all the buttons are disabled and show their general tips.
void Frame::updateTools() {
    const Window* window = session_.activeWindow();
    for (const auto& [tool, action, tip] : tools_) {
        action->setEnabled(window && window->offers(tool));
        const QString own = window ? window->tipOf(tool) : QString{};
        action->setToolTip(own.isEmpty() ? tip : own);
    }
}

/// As F1 would: the window being worked in tells of itself, and with none the guide opens at its contents.
void Frame::pressHelpKey() {
    if (QWidget* focus = QApplication::focusWidget(); focus && area_->isAncestorOf(focus)) {
        // The key press is delivered before sendEvent returns, so its accepted flag then tells
        // whether the widget or one of its parents dealt with it.
        QKeyEvent press{QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier};
        QApplication::sendEvent(focus, &press);
        if (press.isAccepted())
            return;
    }
    start("HelpIndex");
}

// Lays the minimized windows out in rows from the bottom left. In an area 600 wide and 400 high,
// with windows of 160 x 30, three go at y = 370; the fourth would reach 640, so it begins a new
// row at y = 340.
void Frame::arrangeIcons() {
    QPoint corner = area_->viewport()->rect().bottomLeft();
    for (QMdiSubWindow* window : area_->subWindowList()) {
        if (!window->isMinimized())
            continue;
        // The test for x above 0 keeps a window wider than the area in the row it starts, instead
        // of leaving an empty row below it.
        if (corner.x() > 0 && corner.x() + window->width() > area_->viewport()->width())
            corner = {0, corner.y() - window->height()};
        // The corner's y is the last row of pixels inside the area, 399 for a height of 400, hence
        // the 1 added.
        window->move(corner.x(), corner.y() - window->height() + 1);
        corner.rx() += window->width();
    }
}

// Refuses each request to close and passes it on, including the one from the "Close" command. With
// no handler set, nothing happens.
void Frame::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (onCloseRequest)
        onCloseRequest();
}

void Frame::changeEvent(QEvent* event) {
    // The event also comes when the frame loses activation, so the second test limits the reading
    // to its return, when rights may have changed meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && session_.data)
        applyRights();
    QMainWindow::changeEvent(event);
}

} // namespace varenso
