#pragma once

#include "ui/kit/panel.h"
#include "ui/kit/session.h"
#include "ui/look/look.h"

#include <deque>

class QKeyEvent;
class QTabBar;

namespace varenso {

class EntryHistory;
class FocusMark;

enum class WindowKind { Browse, Form, Dialog, Viewer, Progress, Message };

/// The buttons of the frame's tool bar that act on the active window.
enum class Tool {
    First,
    PreviousPage,
    Previous,
    Find,
    Next,
    NextPage,
    Last,
    Select,
    Insert,
    Change,
    Delete,
    Ditto,
    Help
};

/// The bits of an operator's rights in a window's area.
enum Right : unsigned { MayOpen = 1, MayInsert = 2, MayChange = 4, MayDelete = 8 };

struct WindowSpec {
    QString procedure;
    QString title;
    /// The number in the keys under which its tabs and list layouts are remembered.
    int number = 0;
    /// Opens only for an operator with the right to the area named after the procedure; Ctrl+F8 edits that.
    bool guarded = false;
    WindowKind kind = WindowKind::Dialog;
    /// Browses, forms and viewers can always be resized.
    bool resizable = false;
    bool followsEnterAsTab = true;
    /// Blocks the whole program, not just its own chain. So do the windows that it calls.
    bool modal = false;
    /// Without one Esc does nothing either, and the window is left by its buttons.
    bool closeBox = true;
    /// Whether what is written while it is open is put down to it in the audit trail.
    bool isProcedure = true;
    /// The area that guards it, when that is not named after the procedure.
    QString area;
    /// Opens below this widget, and not where it was last left.
    QWidget* anchor = nullptr;
    /// Off, it opens in the middle of its area every time. A progress window has it only when asked.
    bool remembersPosition = true;
    /// Off, there is no "Ajuda" button and no quick help.
    bool offersHelp = true;
    /// Off, the theme leaves it in the program's own look.
    bool themed = true;
};

namespace detail {

/// A window's widgets, which must exist before the `Panel` that the window also is.
struct WindowParts {
    WindowParts();

    QPointer<QWidget> root;
    QWidget* body;
    QHBoxLayout* commands;
};

} // namespace detail

/// A window of an activity: a panel of controls over a row of buttons. It lives on the stack of the coroutine
/// that builds it, and opens when that awaits `run()`.
///
/// Whatever the user does becomes an `Action` in the window's queue. `run()` takes them one at a time, shows
/// what they throw and then refreshes the controls, so an action may wait for other windows without meeting
/// another, and none outlives its window.
class Window : private detail::WindowParts, public Panel {
public:
    Window(Activity& activity, WindowSpec spec);
    virtual ~Window();

    /// Opens the window if need be, and serves it until `finish()`, or until `done` holds. It stays on screen
    /// until `close()` or its end, so it can be run again.
    Task<> run(Predicate done = [] { return false; });
    void finish() { finished_ = true; }
    void close();

    /// Adds a button to the row at the foot.
    PushButton& command(const ButtonFace& face, Action action);
    /// Adds a button that does what the close box does, and one that shows the help.
    PushButton& closeCommand(const ButtonFace& face);
    PushButton& helpCommand();
    /// Buttons added after this stand at the right of the row, and those before it at the left.
    void alignCommandsRight();
    /// The button that Enter presses.
    void setDefault(PushButton& button);
    /// The control that has the focus at first; otherwise it is the first that can take it.
    void startAt(Control& control) { start_ = &control; }

    /// The handler runs at once, inside the key's event: one that may wait or throw calls `perform`.
    void onKey(QKeySequence key, std::function<void()> handler, Predicate applies = {});
    /// A key that performs an action.
    void shortcut(QKeySequence key, Action action);
    /// Hears of every key pressed in the window, before anything acts on it.
    void onKeyPressed(std::function<void(const QKeyEvent&)> observer) { keyPressed_ = std::move(observer); }
    /// What F1 does in a window that binds nothing of its own to it; the help tip until a hook says
    /// otherwise.
    void setHelpKey(std::function<void()> handler) { helpKey_ = std::move(handler); }
    /// An empty tip leaves the frame's own.
    void onTool(Tool tool, std::function<void()> handler, QString tip = {}, Predicate enabled = {});
    /// Runs once the window is on screen.
    void onOpen(Action action) { opening_.push_back(std::move(action)); }
    /// Runs after every action, before the controls show their variables.
    void onRefresh(std::function<void()> handler) { refreshing_.push_back(std::move(handler)); }
    /// Runs for Esc, the close box and the frame's closing. It throws `Cancelled` to keep the window open.
    void onCloseRequest(Action action) { closeRequest_ = std::move(action); }

    /// Queues an action.
    void post(Action action);
    /// Queues an action of the user's, which runs only if what was being typed is accepted first.
    void perform(Action action);
    void requestClose();

    /// Accepts every control in turn. False, with the focus on it, when one is refused.
    Task<bool> acceptAll();
    bool isConfirming() const { return confirming_; }
    /// Whether a row of a list is being edited in place. What the user does elsewhere saves it first.
    virtual bool isEditingRow() const { return false; }
    /// Moves what has been typed into the variables, unchecked. False when some of it makes no sense.
    bool storeEntries();
    /// Forgets what has been typed and not yet accepted, so that the controls show their variables.
    void discardEntries();
    void refresh();
    void focusFirst();

    void setTitle(const QString& title);
    QString title() const;
    void setBackground(const QColor& colour);
    Task<> showHelp(QWidget* about = nullptr);

    Activity& activity() const { return activity_; }
    Store& store() const { return activity_.store(); }
    const WindowSpec& spec() const { return spec_; }
    const QString& procedure() const { return spec_.procedure; }
    /// Whether Enter moves to the next control here while the agency's switch is on. The windows where Enter
    /// has a use of its own keep it, whatever their spec says.
    bool followsEnterAsTab() const;
    /// Always true in a window that is not guarded.
    bool may(Right right) const { return rights_ & right; }
    /// Reads the rights again, for whoever is logged in now. The right to be open is not taken back.
    void rereadRights();
    /// Reads the rights again at the moment something is written.
    bool mayNow(Right right);
    /// Whether whoever is logged in now may go on with what the window is doing: its area, the command that a
    /// dialog is named after, and the right that the button being served needs, all read again.
    bool admitsNow();
    /// Serves a button's action while `right` is what writing here needs.
    Task<> actUnder(Predicate right, const Action& action);
    bool isOpen() const { return host_ != nullptr; }
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    /// Null when no control has the focus.
    Control* focusedControl() const;
    /// Everything inside the window's frame, and that with the frame.
    QWidget& widget() const { return *root; }
    QWidget& framed() const { return host_ ? *host_ : *root; }
    /// The receiver for signals of its widgets, which outlive it by a moment.
    QObject& context() const { return *context_; }
    /// Brings the last window of this one's chain to the front.
    void activate();

    // For the frame's tool bar.
    bool offers(Tool tool) const;
    QString tipOf(Tool tool) const;
    void press(Tool tool);

    // For controls.
    EntryHistory& history();
    /// "ktSelectedTab12_PesquisaImoveis_CurrentTab", of `what` "ktSelectedTab" and `control` "CurrentTab".
    QString preferenceKey(const QString& what, const QString& control) const;
    QString preference(const QString& key) const;
    void rememberTab(QTabBar& tabs, const QString& name) { tabs_.emplace_back(&tabs, name); }
    /// The field of this window's row that lies at an address, and its name as a control.
    virtual std::pair<const Field*, QString> fieldAt(const void*) const { return {}; }

protected:
    /// Lets a subclass add its standard parts after the procedure's own.
    virtual void completeLayout() {}
    virtual bool savesHistoryOnClose() const { return true; }
    virtual QStringList rightNames() const { return {"Access"}; }
    /// The operator's rights here as they are stored now: all of them in a window that is not guarded.
    virtual unsigned readRights();
    /// Ends the editing of a row in place. False when the row is refused.
    virtual Task<bool> leaveEditedRow() { co_return true; }
    QHBoxLayout& commandRow() const { return *commands; }

private:
    friend class Control;
    friend class InPlaceBrowse;
    friend class Panel;
    friend class Session;
    class Watcher;

    struct Queued {
        Action action;
        bool isCommand = false;
    };
    struct KeyBinding {
        QKeySequence key;
        std::function<void()> handler;
        Predicate applies;
    };
    struct ToolBinding {
        std::function<void()> handler;
        QString tip;
        Predicate enabled;
    };

    Control& keep(std::unique_ptr<Control> control);
    const QString& guardingArea() const { return spec_.area.isEmpty() ? spec_.procedure : spec_.area; }
    Task<bool> admit();
    Task<> open();
    void putOnScreen();
    QWidget* below() const;
    void standOver(QWidget* under);
    int scrollBody();
    void wrapCommands(int width);
    void setBlocked(bool blocked);
    void savePreferences();
    Task<> serve(Queued queued);
    Task<bool> acceptEdited(const QWidget* except);
    void dropCommands();
    Task<> closeIfAllowed();
    /// Asks the window to close on behalf of another activity, and waits for the answer.
    Task<bool> closeFor(Activity& caller);

    /// The user has come back to it from another window: what it shows, and the rights, are read again.
    void cameBack();
    void focusMoved(QWidget* to);
    std::function<void()> handlerOf(const QKeyEvent& event, QWidget& focus);
    std::function<void()> enterHandler(QWidget& focus);
    std::function<void()> accessKeyHandler(const QKeySequence& key);

    Activity& activity_;
    WindowSpec spec_;
    std::unique_ptr<QObject> context_;
    QPointer<QWidget> host_;
    QPointer<QWidget> lastFocus_;
    QPointer<FocusMark> focusMark_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<EntryHistory> history_;
    std::deque<Queued> queue_;
    std::vector<KeyBinding> keys_;
    std::function<void()> helpKey_;
    std::function<void(const QKeyEvent&)> keyPressed_;
    std::map<Tool, ToolBinding> tools_;
    std::vector<std::pair<QTabBar*, QString>> tabs_;
    std::vector<Action> opening_;
    std::vector<std::function<void()>> refreshing_;
    Action closeRequest_;
    Predicate servedRight_;
    PushButton* default_ = nullptr;
    Control* start_ = nullptr;
    unsigned rights_ = ~0U;
    bool finished_ = false;
    bool confirming_ = false;
    bool blocked_ = false;
    bool commandsAligned_ = false;
};

/// Whether whoever is logged in now may write on behalf of the activity: the command that started it would
/// let him start it, and every window of its chain admits him now. Another operator may have logged in since
/// they opened, with "Troca Login".
bool mayWriteNow(Activity& activity);
/// The same, telling him when he may not.
Task<bool> allowedToWrite(Activity& activity);

/// A window that asks for criteria, with "Sim", "Não" and "Ajuda".
class ParameterWindow : public Window {
public:
    ParameterWindow(Activity& activity, WindowSpec spec, ButtonFace yes = faces::yes,
                    ButtonFace no = faces::no);

    /// Waits until the user confirms and every control is accepted, or gives up. A window that stays open for
    /// another run says `while (co_await window.accepted())`.
    Task<bool> accepted();
    /// Runs after the controls are accepted, and refuses in the same way.
    void onConfirm(Action check) { checks_.push_back(std::move(check)); }

private:
    void completeLayout() override;

    ButtonFace yes_, no_;
    std::vector<Action> checks_;
    bool accepted_ = false;
};

} // namespace varenso
