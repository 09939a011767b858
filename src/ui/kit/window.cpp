/*
 * Runs windows as coroutines: handlers of keys, buttons and focus put actions in a window's queue,
 * and the run loop serves them one at a time, refreshing what is shown after each. Opening a
 * window adds it to its activity's chain and blocks the one below; closing it takes it out,
 * unblocks that one and brings it to the front. An event filter on the whole application sees
 * keys, clicks and close requests before the widgets do. Rights are read when a window opens and
 * again when it comes back or is about to write.
 */
#include "ui/kit/window.h"

#include "base/ini_file.h"
#include "ui/kit/message_window.h"
#include "ui/look/focus_mark.h"
#include "ui/memory/entry_history.h"
#include "ui/memory/placement.h"
#include "ui/memory/window_memory.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QWhatsThis>
#include <QWindow>

namespace varenso {
namespace {

const QString preferences = "Preferences";

IniFile programIni() {
    return IniFile{".\\varenso.INI"};
}

// The spec can only add to this: a browse, a form or a viewer is resizable even when its flag is
// off.
bool isResizable(const WindowSpec& spec) {
    return spec.resizable || spec.kind == WindowKind::Browse || spec.kind == WindowKind::Form ||
           spec.kind == WindowKind::Viewer;
}

// The event passes through the application's filters like a real one, so a window's own binding
// for that key still gets it first.
void sendKey(QWidget& widget, Qt::Key key) {
    QKeyEvent event{QEvent::KeyPress, key, Qt::NoModifier};
    QApplication::sendEvent(&widget, &event);
}

/// Windows where Enter keeps its own meaning, pressing the default button, even with Enter as Tab.
const QStringList ownEnter = {
    "Main",
    "UpdatePaths",
    "Fechamento_mes",
    "PesquisaRecibos_atra",
    "BrowseAUDIT",
    "BrowseAUDITBck",
    "SelectPath",
    "MostraEmailNegado",
    "Avisa_contrato",
    "MostraNegados",
    "CleanAudit",
    "ReprocessExposedKey",
    "ReprocessExposedKeyBck",
    "BloquetesPlano",
    "BloquetesPlanoFV",
    "CartaDeCobranca_2",
    "AvisoDeDebito_2",
    "Avisa_backup",
    "Acesso_rapido",
    "NAVSearchOptions",
    "GeraDIMOB",
    "GeraDIMOB_2",
    "Envia_boletos_email",
    "BrowseAUDITField",
    "BrowseAuditRecord",
    "RangCleanAudit",
    "Fontes",
    "MeuPapelParede",
    "ReorganizaArquivosDC",
    "ReportPreview",
    "ExportaImoveis",
    "ExportaLocatarios",
    "ExportaLocadores",
    "SobreOSistema",
    "BaixaArquivoRetornoCNAB400",
    "ProgramSetup",
    "MenuPrincipal",
};

bool fitsIn(QSize room, QSize size) {
    // The larger of each side is taken, so the result equals the room only if neither side is
    // exceeded: 700 by 650 in a room of 800 by 600 gives 800 by 650, which does not fit.
    return room.expandedTo(size) == room;
}

/// Whether whoever is logged in now may start the command, as the frame's menus would let him.
bool mayStart(Activity& activity, const QString& command) {
    const auto& ask = activity.session().hooks.mayStart;
    // Without a hook to ask, or without a command to ask about, nothing is held back.
    return !ask || command.isEmpty() || ask(activity.store(), command);
}

} // namespace

detail::WindowParts::WindowParts() : root{new QWidget}, body{new QWidget}, commands{new QHBoxLayout} {
    auto* layout = new QVBoxLayout{root};
    layout->setContentsMargins(12, 12, 12, 10);
    layout->setSpacing(10);
    // The body takes all the spare height, which keeps the row of buttons at the bottom.
    layout->addWidget(body, 1);
    layout->addLayout(commands);
    commands->setSpacing(6);
    root->setAutoFillBackground(true);
}

/// Sees the events of the window's widgets before they do.
class Window::Watcher : public QObject {
public:
    // Belongs to the window's context, so it stops watching as soon as close() replaces that
    // object.
    explicit Watcher(Window& window) : QObject{&window.context()}, window_{window} {
        qApp->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* target, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Close:
            if (target != window_.host_)
                return false;
            // The widget is never closed by Qt itself. The request goes through the queue, where
            // it can still be refused, and close() later hides the host.
            event->ignore();
            if (window_.blocked_)
                window_.activate();
            else if (window_.spec_.closeBox)
                window_.requestClose();
            return true;
        case QEvent::MouseButtonRelease:
            // A click on a window that waits for another brings that other one forward.
            if (window_.blocked_ && isInside(target))
                window_.activate();
            return false;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            return isInside(target) &&
                   takeKey(static_cast<QKeyEvent&>(*event), static_cast<QWidget&>(*target));
        default: return false;
        }
    }

    bool isInside(QObject* target) const {
        // The host itself does not count, nor does a separate window that belongs to it, for Qt
        // looks for ancestors within one window.
        return target->isWidgetType() && window_.host_ &&
               window_.host_->isAncestorOf(static_cast<QWidget*>(target));
    }

    bool takeKey(QKeyEvent& event, QWidget& target) {
        if (window_.blocked_ || QApplication::activePopupWidget())
            return false;
        // Told of the press even when no binding takes the key, and before one does.
        if (event.type() == QEvent::KeyPress && window_.keyPressed_)
            window_.keyPressed_(event);
        // Bindings go by the widget that has the focus in this window, which need not be the one
        // the event was sent to.
        QWidget* focus = window_.widget().focusWidget();
        const auto handler = window_.handlerOf(event, focus ? *focus : target);
        if (!handler)
            return false;
        // Accepting the override keeps the frame's menu from taking the key, which then comes as a key press.
        event.accept();
        if (event.type() == QEvent::KeyPress)
            handler();
        return true;
    }

    Window& window_;
};

Window::Window(Activity& activity, WindowSpec spec)
    : Panel{*this, *body},
      activity_{activity},
      spec_{std::move(spec)},
      context_{std::make_unique<QObject>()} {
    root->setObjectName(spec_.procedure);
    root->setWindowTitle(spec_.title);
    root->setFocusPolicy(Qt::ClickFocus);

    // Posted rather than performed, so that help can be had while an entry still holds something
    // that would not be accepted.
    const auto help = [this] { post([this] { return showHelp(); }); };
    helpKey_ = help;
    // Bound first, so that a window's own F1 wins over it.
    onKey(Qt::Key_F1, [this] { helpKey_(); });
    // A window without a close box has no Escape either, and must offer its own way out.
    if (spec_.closeBox)
        onKey(Qt::Key_Escape, [this] { requestClose(); });
    if (spec_.kind != WindowKind::Message && spec_.kind != WindowKind::Progress) {
        onTool(Tool::Help, help);
        // The same hook serves both keys: F12 passes false and Ctrl+F12 passes true. It is looked
        // up at the time of the action, so it may be set after the window is built.
        for (const bool edit : {false, true})
            onKey(edit ? Qt::CTRL | Qt::Key_F12 : QKeyCombination{Qt::Key_F12}, [this, edit] {
                post([this, edit]() -> Task<> {
                    if (const auto& show = activity_.session().hooks.quickHelp; show && spec_.offersHelp)
                        co_await show(*this, lastFocus_ ? *lastFocus_ : *root, edit);
                });
            });
    }
    // Goes in as a command, so edited entries must be accepted before the rights are shown.
    if (spec_.guarded)
        shortcut(Qt::CTRL | Qt::Key_F8, [this]() -> Task<> {
            if (const auto& edit = activity_.session().hooks.editRights)
                co_await edit(activity_, guardingArea(), rightNames());
        });
}

Window::~Window() {
    // Comes first, because closing still reads the controls and the widgets. The root goes later,
    // from the event loop, so that an event of one of its widgets can end before it.
    close();
    context_.reset();
    if (root)
        root->deleteLater();
}

// May be called again on a window that is still open, which then goes on without being admitted or
// opened anew. Returning does not close the window: its widgets stay until close() or the
// destructor.
Task<> Window::run(Predicate done) {
    finished_ = false;
    if (!isOpen()) {
        if (!co_await admit())
            co_return;
        co_await open();
    }
    while (!finished_) {
        co_await activity_.until([&] { return !queue_.empty() || done(); });
        if (done())
            break;
        // Taken out before it is served, since serving may add to the queue or empty it.
        Queued next = std::move(queue_.front());
        queue_.pop_front();
        co_await serve(std::move(next));
    }
}

unsigned Window::readRights() {
    return spec_.guarded ? rightsOf(store(), activity_.session().user.number, guardingArea()) : allRights;
}

// Keeps the right to open whatever was read, because this window is open already. The other rights
// follow the store.
void Window::rereadRights() {
    rights_ = readRights() | MayOpen;
}

bool Window::mayNow(Right right) {
    rereadRights();
    return may(right);
}

bool Window::admitsNow() {
    // Tested apart from `rights_`, where the right to open is put back on the next line and its
    // loss would go unseen.
    const unsigned now = readRights();
    rights_ = now | MayOpen;
    if (!(now & MayOpen) || (servedRight_ && !servedRight_()))
        return false;
    // A browse, and its forms, go by their own rights whatever command they serve: a lookup writes only for
    // whoever may write in its register.
    const bool isDialog = spec_.kind != WindowKind::Browse && spec_.kind != WindowKind::Form;
    return !isDialog || mayStart(activity_, spec_.procedure);
}

// While the action runs, admitsNow() asks this right too. The guard puts the outer one back even
// after an exception, so such actions may be nested.
Task<> Window::actUnder(Predicate right, const Action& action) {
    Predicate outer = std::exchange(servedRight_, std::move(right));
    const auto restore = qScopeGuard([&] { servedRight_ = std::move(outer); });
    co_await action.run();
}

Task<bool> Window::admit() {
    // The only place where `rights_` is taken as read, without the right to open added. If it is
    // missing the user is told, and run() returns without opening anything.
    rights_ = readRights();
    if (!may(MayOpen))
        co_await AccessRestricted(activity_);
    co_return may(MayOpen);
}

Task<> Window::open() {
    // Must come before the buttons are aligned, as a derived window may add its own here.
    completeLayout();
    if (!commandsAligned_) {
        // A stretch in front pushes the buttons to the right; a second one behind them, for
        // messages and progress, centres them.
        commands->insertStretch(0, 1);
        if (spec_.kind == WindowKind::Message || spec_.kind == WindowKind::Progress)
            commands->addStretch(1);
    }
    // Tabs are kept counting from 1: a stored 3 selects index 2. A missing or unreadable entry
    // reads as 0 and falls back to the first tab.
    for (const auto& [tabs, name] : tabs_)
        tabs->setCurrentIndex(std::max(preference(preferenceKey("ktSelectedTab", name)).toInt() - 1, 0));
    for (const auto& control : controls_)
        if (control->name().isEmpty())
            control->named(u'?' + QString{control->prompt()}.remove(u':'));
    // Done before the window is measured, so that its size allows for what the refresh changes.
    refresh();
    finishLayout();
    for (const auto& hook : activity_.session().hooks.opening)
        hook(*this);

    // The caller must be blocked before this window joins the chain, for from then on the top is
    // this window.
    if (Window* caller = activity_.top())
        caller->setBlocked(true);
    activity_.chain_.push_back(this);
    putOnScreen();

    for (const auto& control : controls_)
        control->open();
    refresh();
    start_ ? start_->focus() : focusFirst();
    // Served one after another like posted actions, each with its refresh. Once one of them
    // finishes the window, the rest are left out.
    for (const Action& action : opening_)
        if (!finished_)
            co_await serve({action});
}

/// A window that its area cannot hold, as in a large font on a small screen, scrolls its controls rather than
/// stand out of the area; its buttons stay in sight. Gives the width of the bar that it takes.
int Window::scrollBody() {
    auto* layout = static_cast<QVBoxLayout*>(root->layout());
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // The scroller takes the very place of the body, above the buttons.
    const int place = layout->indexOf(body);
    layout->removeWidget(body);
    layout->insertWidget(place, scroller, 1);
    scroller->setWidget(body);
    // The window's own background, and its wallpaper, show through.
    scroller->viewport()->setAutoFillBackground(false);
    body->setAutoFillBackground(false);
    // Said at once, so that the frame around it knows the smaller size before the window is placed.
    root->updateGeometry();
    return scroller->verticalScrollBar()->sizeHint().width();
}

void Window::putOnScreen() {
    // This window is in the chain by now, so its own flag counts, and so does that of any window
    // under it. A plain window opened over a modal one must be modal as well, or it could not be
    // reached.
    const bool modal =
        std::ranges::any_of(activity_.chain_, [](const Window* link) { return link->spec_.modal; });
    // A menu left open would keep every click from a question that waits for one.
    if (modal || spec_.kind == WindowKind::Message)
        while (QWidget* popup = QApplication::activePopupWidget())
            if (!popup->close())
                break;
    QMdiArea* area = modal ? nullptr : activity_.session().area.data();
    const bool resizable = isResizable(spec_);
    Qt::WindowFlags buttons = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (spec_.closeBox)
        buttons |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (resizable)
        buttons |= Qt::WindowMinMaxButtonsHint;

    if (area) {
        host_ = area->addSubWindow(root, buttons);
        // The subwindow must outlast a close event, because close() still saves its position and
        // takes the root out of it.
        host_->setAttribute(Qt::WA_DeleteOnClose, false);
    } else {
        host_ = root;
        root->setWindowFlags(Qt::Dialog | buttons);
        root->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        standOver(below());
    }
    host_->ensurePolished();
    if (area) {
        const QMargins frame = host_->contentsMargins();
        const QMargins inner = root->layout()->contentsMargins();
        // With a viewport of 800, a frame of 4 and margins of 12 on each side, the buttons have
        // 768.
        const int room =
            area->viewport()->width() - frame.left() - frame.right() - inner.left() - inner.right();
        if (commands->minimumSize().width() > room)
            wrapCommands(room);
    }

    // Wrapped notes are as tall as the width makes them.
    QSize size = root->sizeHint();
    if (root->hasHeightForWidth())
        size.setHeight(root->heightForWidth(size.width()));
    size.setWidth(std::max(size.width(), root->fontMetrics().horizontalAdvance(title()) + 120));
    // Compares the least size, not the wished one: a window that can still shrink enough needs no
    // scroll bar.
    if (area && !fitsIn(area->viewport()->size(), host_->minimumSizeHint()))
        size.rwidth() += scrollBody();
    // Until here the size is that of the contents; from here on it includes the frame.
    size = size.grownBy(host_->contentsMargins());
    // The least size is applied last, so it wins where the viewport is smaller.
    if (area && resizable)
        size = size.boundedTo(area->viewport()->size()).expandedTo(host_->minimumSizeHint());
    resizable ? host_->resize(size) : host_->setFixedSize(size);

    if (spec_.anchor) {
        // Two pixels under the anchor. A window in the area is moved in the viewport's
        // coordinates, one of its own in those of the screen.
        const QPoint below = spec_.anchor->mapToGlobal(QPoint{0, spec_.anchor->height() + 2});
        host_->move(area ? area->viewport()->mapFromGlobal(below) : below);
    } else if (!spec_.remembersPosition || !RestoreWindowPosition(*host_, spec_.procedure)) {
        const QRect room = area ? area->viewport()->rect() : host_->screen()->availableGeometry();
        host_->move(room.center() - host_->rect().center());
    }
    keepVisible(*host_);

    // This and the connection below hang on the context, so both end together when the window
    // closes.
    new Watcher{*this};
    QObject::connect(qApp, &QApplication::focusChanged, context_.get(),
                     [this](QWidget*, QWidget* to) { focusMoved(to); });
    host_->show();
    activate();
}

/// The window that this one was opened over: the one before it in its chain, else the frame.
QWidget* Window::below() const {
    const auto self = std::ranges::find(activity_.chain_, this);
    if (self != activity_.chain_.begin() && self != activity_.chain_.end())
        if (const Window* caller = *std::prev(self); caller->host_)
            return caller->host_->window();
    const QMdiArea* area = activity_.session().area.data();
    return area ? area->window() : nullptr;
}

/// A window of its own is made the transient of the one that it stands over, so that the window manager keeps
/// it in front of that one, as it would a dialog of it, rather than free to open or be raised behind it. The
/// widget keeps its owner: only the native window is tied.
void Window::standOver(QWidget* under) {
    if (!under || under == root)
        return;
    // Both native windows must exist for the tie, and it must be made before the window is mapped.
    under->winId();
    root->winId();
    root->windowHandle()->setTransientParent(under->windowHandle());
}

/// A row of buttons wider than the room, as in a large font on a small screen, breaks into lines of about the
/// same length, so that every button stays in sight.
void Window::wrapCommands(int width) {
    std::vector<QWidget*> buttons;
    // The buttons stay children of the root and are laid out again below; the stretches and spaces
    // between them are dropped.
    while (QLayoutItem* item = commands->takeAt(0)) {
        if (item->widget())
            buttons.push_back(item->widget());
        delete item;
    }
    const auto needs = [this](const QWidget* button) {
        // A hidden button takes no room, so it never causes a new line.
        return button->isHidden() ? 0 : button->minimumSizeHint().width() + commands->spacing();
    };
    int whole = 0;
    for (const QWidget* button : buttons)
        whole += needs(button);
    // Where each line begins, when no line is longer than `length`.
    const auto breaks = [&](int length) {
        std::vector<std::size_t> starts;
        int used = 0;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // The first button always begins a line, and one that is too long for any line gets
            // its own rather than an empty line before it.
            if (starts.empty() || (used > 0 && used + needs(buttons[i]) > length)) {
                starts.push_back(i);
                used = 0;
            }
            used += needs(buttons[i]);
        }
        return starts;
    };
    // Buttons needing 900 in a width of 400 take at least 3 lines. Sharing evenly, with a spacing
    // of 6, allows 306 a line; if that breaks into more than 3 lines, they are filled to the full
    // width instead.
    const int fewest = std::max((whole + width - 1) / std::max(width, 1), 1);
    std::vector<std::size_t> starts = breaks((whole + fewest - 1) / fewest + commands->spacing());
    if (std::ssize(starts) > fewest)
        starts = breaks(width);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(commands->spacing());
    QHBoxLayout* line = nullptr;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The first start is always 0, so a line exists before any button is added to it.
        if (std::ranges::find(starts, i) != starts.end()) {
            line = new QHBoxLayout;
            line->setSpacing(commands->spacing());
            line->addStretch(1);
            lines->addLayout(line);
        }
        line->addWidget(buttons[i]);
    }
    commands->addLayout(lines, 1);
}

void Window::close() {
    // Makes a second call harmless, as when the destructor follows an explicit close.
    if (!isOpen())
        return;
    Session& session = activity_.session();
    // The hooks and the saving come while the host, the controls and their values are still there.
    for (const auto& hook : session.hooks.closing)
        hook(*this);
    savePreferences();
    history_.reset();
    // Ends the event filter and the focus connection, and tells closeFor() that the window has
    // gone. Actions still waiting are then dropped unserved.
    context_ = std::make_unique<QObject>();
    queue_.clear();

    // Once this window is out of the chain, the top is its caller.
    std::erase(activity_.chain_, this);
    if (session.activeWindow_ == this)
        session.activeWindow_ = nullptr;
    host_->hide();
    if (auto* child = qobject_cast<QMdiSubWindow*>(host_.data())) {
        // The widgets go when the window does: its procedure may still read them.
        root->setParent(nullptr);
        child->deleteLater();
    }
    host_ = nullptr;

    if (Window* caller = activity_.top()) {
        caller->setBlocked(false);
        caller->activate();
    } else if (const auto others = session.windows(); !session.activeWindow_ && !others.empty()) {
        others.back()->activate();
    }
    if (session.hooks.toolsChanged)
        session.hooks.toolsChanged();
    // Others may be waiting for this window to go, and test that only when woken.
    session.wakeAll();
}

void Window::savePreferences() {
    // A window hung under another widget leaves nothing behind, neither position nor values.
    if (spec_.anchor)
        return;
    if (spec_.kind == WindowKind::Progress) {
        if (spec_.remembersPosition)
            SaveWindowPosition(*host_, spec_.procedure);
        return;
    }
    // Collected from the tabs and the controls first, then written to the file in one go.
    IniChanges changes;
    for (const auto& [tabs, name] : tabs_)
        changes.set(preferences, preferenceKey("ktSelectedTab", name), tabs->currentIndex() + 1);
    for (const auto& control : controls_)
        control->close(changes);
    try {
        programIni().apply(changes);
    } catch (const Error&) {
        // In a read-only program folder windows simply open as designed.
    }
    if (spec_.remembersPosition)
        SaveWindowPosition(*host_, spec_.procedure);
    if (history_ && savesHistoryOnClose())
        history_->save();
}

void Window::setBlocked(bool blocked) {
    // The flag is needed besides disabling the root, because the frame around it still gets clicks
    // and close requests.
    blocked_ = blocked;
    root->setEnabled(!blocked);
}

void Window::activate() {
    // Whatever window this is called on, the top of its chain comes forward, so the chain must not
    // be empty.
    Window& top = *activity_.top();
    if (std::exchange(activity_.session().activeWindow_, &top) != &top)
        top.cameBack();
    // Taken before the window is raised, because activation can move the focus and so change what
    // was remembered. If that widget is gone, the root takes the focus.
    const QPointer<QWidget> focus = top.lastFocus_;
    if (auto* child = qobject_cast<QMdiSubWindow*>(top.host_.data())) {
        if (child->isMinimized())
            child->showNormal();
        child->mdiArea()->setActiveSubWindow(child);
    }
    top.host_->raise();
    top.host_->activateWindow();
    (focus ? focus : top.root)->setFocus();
}

void Window::cameBack() {
    // Queued, because the callers are in the middle of handling focus or events. The refresh that
    // follows every action then shows what changed.
    post([this] {
        // A supervisor may have changed them meanwhile.
        try {
            rereadRights();
        } catch (const Error&) {
            // While they cannot be read, the rights last read hold.
        }
        for (const auto& control : controls_)
            control->revisit();
    });
}

void Window::focusMoved(QWidget* to) {
    // Hears of every change of focus in the application, and passes over those outside this window
    // or to no widget at all.
    if (!to || !host_ || (to != host_ && !host_->isAncestorOf(to)))
        return;
    Session& session = activity_.session();
    if (std::exchange(session.activeWindow_, this) != this && !blocked_)
        cameBack();
    // The frame and the root are not remembered, so the last real control gets the focus back
    // later.
    if (blocked_ || to == host_ || to == root)
        return;
    lastFocus_ = to;
    if (!focusMark_)
        focusMark_ = new FocusMark{*root};
    focusMark_->follow(to);
    const auto wasLeft = [&](const auto& control) { return control->unchecked_ && !control->contains(to); };
    // The focus is looked up when the action is served, not now, so the control that the user is
    // in by then is left alone.
    if (std::ranges::any_of(controls_, wasLeft))
        post([this] { return acceptEdited(lastFocus_); });
}

// For work that must run whatever state the entries are in, such as help or a request to close.
void Window::post(Action action) {
    queue_.push_back({std::move(action), false});
    activity_.wake();
}

// Marks the action as a command: it waits for edited entries to be accepted, and dropCommands()
// may withdraw it.
void Window::perform(Action action) {
    queue_.push_back({std::move(action), true});
    activity_.wake();
}

Task<> Window::serve(Queued queued) {
    // If an entry or the edited row is refused, the command is dropped without being tried again,
    // and only the refresh follows.
    if (!queued.isCommand || (co_await acceptEdited(nullptr) && co_await leaveEditedRow()))
        co_await attempt(activity_, std::move(queued.action));
    // A window that cannot read what it shows has nothing more to offer.
    if (!co_await attempt(activity_, [this] { refresh(); }))
        finish();
}

// Posted actions stay, so a request to close is not lost with the commands.
void Window::dropCommands() {
    std::erase_if(queue_, [](const Queued& queued) { return queued.isCommand; });
}

// Stops at the first control that refuses; those after it stay unchecked and are tried again next
// time. The control that holds `except` is passed over, as the user is still in it.
Task<bool> Window::acceptEdited(const QWidget* except) {
    for (const auto& control : controls_)
        if (control->unchecked_ && !control->contains(except) && !co_await control->accept(false))
            co_return false;
    co_return true;
}

Task<bool> Window::acceptAll() {
    if (!co_await acceptEdited(nullptr))
        co_return false;
    // The second pass takes in entries that the user never touched, leaving out disabled controls
    // and those bound to no value. The flag is lowered again however the pass ends.
    confirming_ = true;
    const auto done = qScopeGuard([this] { confirming_ = false; });
    for (const auto& control : controls_)
        if (control->binding_.get && control->isEnabled() && !co_await control->accept(true))
            co_return false;
    co_return true;
}

bool Window::storeEntries() {
    bool sensible = true;
    for (const auto& control : controls_) {
        try {
            // Goes on after a failure, so that every control gets to store its value; one failure
            // is enough for the answer to be false.
            sensible &= control->store();
        } catch (const Error&) {
            sensible = false;
        }
    }
    return sensible;
}

void Window::discardEntries() {
    // With both marks off, neither a command nor a change of focus asks these controls to accept
    // anything.
    for (const auto& control : controls_)
        control->edited_ = control->unchecked_ = false;
}

void Window::refresh() {
    // The handlers go first, as they may change what the controls then show.
    for (const auto& handler : refreshing_)
        handler();
    for (const auto& control : controls_)
        control->refresh();
    if (const auto& changed = activity_.session().hooks.toolsChanged)
        changed();
}

void Window::requestClose() {
    // Not a command, so an entry that cannot be accepted does not keep the window open.
    post([this] { return closeIfAllowed(); });
}

Task<> Window::closeIfAllowed() {
    // Refusing means throwing: the line after it is then not reached and the window stays.
    co_await closeRequest_.run();
    finish();
}

// For use from another activity, which waits until this window has closed or has refused to. Gives
// true once it is gone.
Task<bool> Window::closeFor(Activity& caller) {
    // Shared, because the queued action and the waiting caller both use it and either may end
    // first.
    const auto refused = std::make_shared<bool>(false);
    const QPointer<QObject> alive = context_.get();
    activate();
    post([this, refused]() -> Task<> {
        *refused = !co_await attempt(activity_, [this] { return closeIfAllowed(); });
        // The caller tests its condition again only when woken.
        activity_.session().wakeAll();
    });
    // From here on this window may be gone.
    co_await caller.until([&] { return !alive || *refused; });
    co_return !*refused;
}

PushButton& Window::command(const ButtonFace& face, Action action) {
    auto& button =
        static_cast<PushButton&>(keep(std::make_unique<PushButton>(*this, face, std::move(action))));
    button.prompt_ = QString{face.text}.remove(u'&');
    // Short captions still give buttons of a common least width. A button without a caption keeps
    // its own size.
    if (!face.text.isEmpty())
        button.widget().setMinimumWidth(
            std::max(button.widget().sizeHint().width(), widthFor("@n10", root->fontMetrics())));
    commands->addWidget(button.holder_);
    return button;
}

PushButton& Window::closeCommand(const ButtonFace& face) {
    return command(face, [this] { return closeIfAllowed(); }).unchecked();
}

PushButton& Window::helpCommand() {
    // Names the root outright: left out, help would be about the widget last focused, which may be
    // this button.
    PushButton& button = command(faces::help, [this] { return showHelp(root); }).unchecked();
    button.named("?Help");
    return button;
}

// Called between two groups: the commands added before stay on the left, those added after go to
// the right. It also keeps open() from aligning the whole row.
void Window::alignCommandsRight() {
    commands->addSpacing(12);
    commands->addStretch(1);
    commandsAligned_ = true;
}

// Keeps one default at most, which is also what Enter presses where nothing else claims it.
void Window::setDefault(PushButton& button) {
    if (default_)
        default_->button().setDefault(false);
    default_ = &button;
    button.button().setDefault(true);
}

Control& Window::keep(std::unique_ptr<Control> control) {
    // The order of adding is the order in which controls are checked and refreshed. The reference
    // stays good as the list grows, since only the pointers move.
    return *controls_.emplace_back(std::move(control));
}

void Window::onKey(QKeySequence key, std::function<void()> handler, Predicate applies) {
    keys_.push_back({key, std::move(handler), std::move(applies)});
}

void Window::shortcut(QKeySequence key, Action action) {
    onKey(key, [this, action = std::move(action)] { perform(action); });
}

std::function<void()> Window::handlerOf(const QKeyEvent& event, QWidget& focus) {
    // The Enter of the numeric keypad counts as Return, and keypad keys as their plain ones, so a
    // binding is made once for both.
    const auto pressed = event.key() == Qt::Key_Enter ? Qt::Key_Return : static_cast<Qt::Key>(event.key());
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const QKeySequence key{QKeyCombination{modifiers, pressed}};
    // The last binding wins, so that a procedure can take over a standard key.
    for (auto binding = keys_.rbegin(); binding != keys_.rend(); ++binding)
        if (binding->key == key && (!binding->applies || binding->applies()))
            return binding->handler;
    if (pressed == Qt::Key_Return && !modifiers)
        return enterHandler(focus);
    return modifiers == Qt::AltModifier ? accessKeyHandler(key) : nullptr;
}

std::function<void()> Window::enterHandler(QWidget& focus) {
    // Enter presses the button that has the focus rather than the default one. In a text of
    // several lines no handler is given, so the key reaches the widget and breaks the line.
    if (auto* button = qobject_cast<QPushButton*>(&focus))
        return [button] { button->click(); };
    if (qobject_cast<QPlainTextEdit*>(&focus) || qobject_cast<QTextEdit*>(&focus))
        return nullptr;
    // In a list Enter is not turned into Tab, so there it presses the default button.
    if (activity_.session().enterAsTab && followsEnterAsTab() && !qobject_cast<QAbstractItemView*>(&focus))
        return [&focus] { sendKey(focus, Qt::Key_Tab); };
    return default_ ? std::function<void()>{[this] { default_->press(); }} : nullptr;
}

/// Served here because the frame's menus use the same letters, and Qt would call that ambiguous.
///
/// A letter that several buttons share presses none, for the user may have meant any of them: it moves the
/// focus to the next of them that takes the focus, where the space bar presses it.
std::function<void()> Window::accessKeyHandler(const QKeySequence& key) {
    const auto usable = [&](const QWidget* widget) {
        return widget->isVisibleTo(root) && widget->isEnabled();
    };
    QList<QAbstractButton*> sharing;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (usable(button) && QKeySequence::mnemonic(button->text()) == key)
            sharing << button;
    if (sharing.size() == 1)
        return [button = sharing.front()] { button->click(); };
    if (sharing.size() > 1)
        return [sharing] {
            QList<QAbstractButton*> focusable = sharing;
            focusable.removeIf([](const QWidget* button) { return button->focusPolicy() == Qt::NoFocus; });
            if (focusable.isEmpty())
                return;
            // If the last of them has the focus, or none has, the first one takes it.
            const auto focused = std::ranges::find_if(focusable, &QWidget::hasFocus);
            const auto next = focused == focusable.end() || std::next(focused) == focusable.end()
                                  ? focusable.begin()
                                  : std::next(focused);
            (*next)->setFocus(Qt::ShortcutFocusReason);
        };
    // Tabs come into it only when no usable button has the letter.
    for (QTabBar* tabs : root->findChildren<QTabBar*>())
        for (int index = 0; index < tabs->count(); ++index)
            if (usable(tabs) && QKeySequence::mnemonic(tabs->tabText(index)) == key)
                return [tabs, index] { tabs->setCurrentIndex(index); };
    return nullptr;
}

void Window::onTool(Tool tool, std::function<void()> handler, QString tip, Predicate enabled) {
    // A second handler for the same tool replaces the first, along with its tip and condition.
    tools_[tool] = {std::move(handler), std::move(tip), std::move(enabled)};
}

bool Window::offers(Tool tool) const {
    const auto found = tools_.find(tool);
    // A blocked window offers nothing. A tool without a condition is on offer whenever the window
    // is not blocked.
    return !blocked_ && found != tools_.end() && (!found->second.enabled || found->second.enabled());
}

bool Window::followsEnterAsTab() const {
    return spec_.followsEnterAsTab && !ownEnter.contains(spec_.procedure);
}

QString Window::tipOf(Tool tool) const {
    return tools_.contains(tool) ? tools_.at(tool).tip : QString{};
}

void Window::press(Tool tool) {
    if (offers(tool))
        tools_.at(tool).handler();
}

void Window::focusFirst() {
    for (const auto& control : controls_) {
        const QWidget& widget = control->widget();
        // A radio group counts even if its own widget does not take Tab.
        const bool takesTab =
            (widget.focusPolicy() & Qt::TabFocus) || dynamic_cast<RadioGroup*>(control.get());
        if (takesTab && widget.isVisibleTo(root) && widget.isEnabledTo(root))
            return control->focus();
    }
}

Control* Window::focusedControl() const {
    // From the last, because a list holds the entries that were added after it.
    const auto found = std::find_if(controls_.rbegin(), controls_.rend(),
                                    [&](const auto& control) { return control->contains(lastFocus_); });
    return found == controls_.rend() ? nullptr : found->get();
}

void Window::setTitle(const QString& title) {
    root->setWindowTitle(title);
}

QString Window::title() const {
    return root->windowTitle();
}

void Window::setBackground(const QColor& colour) {
    QPalette palette;
    palette.setColor(QPalette::Window, colour);
    // Keeps the text readable: a pale yellow of 255, 255, 200 has a lightness of 227 and gets
    // black, a navy of 0, 0, 128 has 64 and gets white.
    palette.setColor(QPalette::WindowText, colour.lightness() > 100 ? Qt::black : Qt::white);
    root->setPalette(palette);
}

Task<> Window::showHelp(QWidget* about) {
    // Without a subject, the help is about the widget last focused, else the whole window. With no
    // hook, the widget's tool tip is shown, or the title if it has none.
    QWidget& widget = about ? *about : lastFocus_ ? *lastFocus_ : *root;
    if (const auto& show = activity_.session().hooks.helpTip)
        co_await show(*this, widget);
    else
        QWhatsThis::showText(widget.mapToGlobal(widget.rect().center()),
                             widget.toolTip().isEmpty() ? title() : widget.toolTip());
}

EntryHistory& Window::history() {
    // Made on first use, so a window that never asks for its history has none to save on closing.
    if (!history_)
        history_ = std::make_unique<EntryHistory>(spec_.procedure);
    return *history_;
}

QString Window::preferenceKey(const QString& what, const QString& control) const {
    // Window number 2 of "Fontes" keeps the tab of a control "Abas" under
    // "ktSelectedTab2_Fontes_Abas". Reading and saving must both build the key here to meet.
    return what + QString::number(spec_.number) + u'_' + spec_.procedure + u'_' + control;
}

QString Window::preference(const QString& key) const {
    return programIni().text(preferences, key);
}

bool mayWriteNow(Activity& activity) {
    // The activity's command and every window it has must agree. This asks in silence;
    // allowedToWrite() also tells the user.
    return mayStart(activity, activity.command()) &&
           std::ranges::all_of(activity.windows(), &Window::admitsNow);
}

Task<bool> allowedToWrite(Activity& activity) {
    if (mayWriteNow(activity))
        co_return true;
    co_await AccessRestricted(activity);
    co_return false;
}

ParameterWindow::ParameterWindow(Activity& activity, WindowSpec spec, ButtonFace yes, ButtonFace no)
    : Window{activity, std::move(spec)}, yes_{std::move(yes)}, no_{std::move(no)} {}

void ParameterWindow::completeLayout() {
    // Commands that the window already has stay on the left, apart from the ones added here.
    if (commandRow().count() > 0)
        alignCommandsRight();
    setDefault(command(yes_, [this]() -> Task<> {
        // What it was opened for may no longer be the business of whoever is logged in now.
        if (!co_await allowedToWrite(activity()) || !co_await acceptAll())
            co_return;
        // A check refuses by throwing, which leaves the window open and not accepted.
        for (const Action& check : checks_)
            co_await check.run();
        accepted_ = true;
        finish();
    }));
    closeCommand(no_);
    if (spec().offersHelp)
        helpCommand();
}

Task<bool> ParameterWindow::accepted() {
    // Reset first, so the same window can be asked again; leaving by the other button or by Escape
    // gives false.
    accepted_ = false;
    co_await run();
    co_return accepted_;
}

} // namespace varenso
