#pragma once

#include "core/message.h"
#include "services/access.h"
#include "store/store.h"
#include "ui/kit/action.h"

#include <QObject>
#include <QPointer>

#include <any>
#include <chrono>
#include <coroutine>
#include <list>
#include <map>
#include <typeindex>

class QMdiArea;

namespace varenso {

class Activity;
class Window;
struct Document;

/// What a menu command starts.
using Procedure = std::function<Task<>(Activity&)>;

/// Unwinds an activity when the program ends under it. Nothing catches it but the activity itself.
struct Halted {};

/// Where appearance and help attach to every window, without any window knowing.
struct Hooks {
    /// A window is built and about to be shown, or about to close.
    std::vector<std::function<void(Window&)>> opening, closing;
    /// "Ajuda", F1 and "O que é Isto ?" about a widget of a window.
    std::function<Task<>(Window&, QWidget&)> helpTip;
    /// F12, and with `edit` Ctrl+F12.
    std::function<Task<>(Window&, QWidget&, bool edit)> quickHelp;
    /// Ctrl+F8: edits the rights of an area, whose bits have these names.
    std::function<Task<>(Activity&, QString area, QStringList rights)> editRights;
    /// The active window, or what its tool-bar buttons can do, has changed.
    std::function<void()> toolsChanged;
    /// A message has sounded the system's sound for its icon.
    std::function<void(Icon)> sounded;
    /// A report has made its pages, in the chain that this procedure began.
    std::function<void(const QString& procedure, const Document&)> composed;
    /// The program is over: every activity has ended, by a fatal warning or at shut-down.
    std::function<void()> halted;
    /// Whether whoever is logged in now may start the command of that name, as the frame's menus would let
    /// him. True of a name that no command has.
    std::function<bool(Store&, const QString& command)> mayStart;
};

/// What all windows share: the data folder, the operator, the frame's area, and the running activities.
class Session {
public:
    Session();
    /// Ends the activities that are still running, without asking anything.
    ~Session();
    Q_DISABLE_COPY_MOVE(Session)

    /// Starts a procedure with a chain of windows of its own, on behalf of a command when it has one. An
    /// error that escapes it is shown.
    void start(Procedure procedure, QString command = {});

    /// Closes the windows of all other activities, newest first, each asking about unsaved changes. False
    /// when one stays open.
    Task<bool> closeOthers(Activity& caller);
    /// Ends all other activities at once, without asking anything.
    void endOthers(const Activity& caller);
    /// Ends every activity at its next wait.
    void halt();

    /// The window that the user is working in; null when there is none.
    Window* activeWindow() const;
    std::vector<Window*> windows() const;
    /// Whether anything will still happen without the user.
    bool isBusy() const;

    /// A value that outlives its window, such as the criteria last used. There is one of each type.
    template <class T>
    T& remembered() {
        std::any& value = memory_[typeid(T)];
        return value.has_value() ? std::any_cast<T&>(value) : value.emplace<T>();
    }

    /// None until a data folder is open.
    std::optional<Database> data;
    QString dataFolder;
    /// The data folder as the clerk named it, with a separator at its end: "./DADOS/". For showing.
    QString dataPath;
    Operator user;
    bool enterAsTab = false;
    /// The switches "MessageHook", "StopHook" and "HaltHook". Off, messages are plain and are not counted,
    /// and the platform's plain box answers a stop or a halt.
    bool ownMessages = true;
    bool ownStops = true;
    bool ownHalts = true;
    /// How long a finished process stays on screen, so that its last words can be read.
    std::chrono::milliseconds linger{500};
    /// Windows open in here; without it they stand alone.
    QPointer<QMdiArea> area;
    Hooks hooks;

private:
    friend class Activity;
    friend class Window;

    Task<> run(Procedure procedure, QString command);
    void wakeAll();
    void endAllBut(const Activity* survivor);

    std::list<Activity> activities_;
    std::map<std::type_index, std::any> memory_;
    Window* activeWindow_ = nullptr;
};

/// One command's chain of windows. Only the last window of the chain takes input; other chains are
/// unaffected.
///
/// An activity is a single thread of control, so it waits in one place at a time: `until()`.
class Activity {
public:
    explicit Activity(Session& session, QString command = {})
        : session_{session}, command_{std::move(command)} {}
    Q_DISABLE_COPY_MOVE(Activity)

    Session& session() const { return session_; }
    /// The command that started it; blank for what the program starts by itself.
    const QString& command() const { return command_; }
    /// This activity's connection to the data folder.
    Store& store();
    /// The operator, the computer, and the last procedure that opened a window here.
    Author author() const;

    /// The last window of the chain; null when there is none.
    Window* top() const { return chain_.empty() ? nullptr : chain_.back(); }
    /// The chain, from the window that opened first.
    const std::vector<Window*>& windows() const { return chain_; }

    /// Waits until `done` holds. It is tried again after each `wake()`.
    Task<> until(Predicate done);
    /// May be called from any thread.
    void wake();

    /// Marks the activity as working by itself, rather than waiting for the user, while it lives.
    class Busy {
    public:
        explicit Busy(Activity& activity) : activity_{activity} {
            activity_.busyAt_.push_back(activity_.top());
        }
        ~Busy() { activity_.busyAt_.pop_back(); }
        Q_DISABLE_COPY_MOVE(Busy)

    private:
        Activity& activity_;
    };

    /// The text last searched for in a form of this chain.
    QString lastSearch;
    /// Every message of this chain sounds the system's sound for its icon as it opens.
    bool soundsMessages = false;
    /// While it is set, `store()` works on this instead of the data folder.
    std::optional<Database> ownData;

private:
    friend class Session;
    friend class Window;
    struct Sleep;

    void resume();

    Session& session_;
    QString command_;
    std::unique_ptr<Store> store_;
    std::vector<Window*> chain_;
    std::vector<Window*> busyAt_;
    std::coroutine_handle<> sleeper_;
    std::atomic<int> wakesOnTheirWay_ = 0;
    bool halted_ = false;
    QObject mailbox_;
};

} // namespace varenso
