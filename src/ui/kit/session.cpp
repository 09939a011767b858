/*
 * Keeps the running activities, each a coroutine that sleeps in until() and is resumed from the
 * event loop by wake(). Ending one means setting halted_ and resuming it: until() then throws
 * Halted, which unwinds the procedure up to run(), and run() takes the activity off the list.
 */
#include "ui/kit/session.h"

#include "print/image_file.h"
#include "services/desktop.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"

#include <QMdiArea>

namespace varenso {
namespace {

/// The audit trail has room for no more of a procedure's name.
constexpr int procedureNameLength = 14;

} // namespace

Session::Session() = default;

Session::~Session() {
    // Cleared first, so that the activities unwinding below call no hook.
    hooks = {};
    endAllBut(nullptr);
}

void Session::endOthers(const Activity& caller) {
    endAllBut(&caller);
}

// Resumes directly instead of through wake(), because the loop counts on each activity having
// unwound and left the list before the size is tested again. If the survivor is last, the one
// before it goes.
void Session::endAllBut(const Activity* survivor) {
    while (activities_.size() > (survivor ? 1U : 0U)) {
        Activity& newest =
            &activities_.back() == survivor ? *std::prev(activities_.end(), 2) : activities_.back();
        newest.halted_ = true;
        newest.resume();
    }
}

void Session::start(Procedure procedure, QString command) {
    run(std::move(procedure), std::move(command));
}

Task<> Session::run(Procedure procedure, QString command) {
    const auto activity = activities_.emplace(activities_.end(), *this, std::move(command));
    try {
        co_await attempt(*activity, [&] { return procedure(*activity); });
    } catch (const Halted&) {
        // Unless it was told to end, this activity is ending the program.
        if (!activity->halted_)
            halt();
    }
    // Read after the handler, since halt() marks this activity too, and before the erase destroys
    // it.
    const bool halted = activity->halted_;
    activities_.erase(activity);
    // Another activity may be waiting for something that this one's end has changed.
    wakeAll();
    if (halted && activities_.empty() && hooks.halted)
        hooks.halted();
}

Task<bool> Session::closeOthers(Activity& caller) {
    for (;;) {
        // Searched afresh each round, as activities may come and go during the wait for a window
        // to close.
        const auto other =
            std::find_if(activities_.rbegin(), activities_.rend(),
                         [&](const Activity& activity) { return &activity != &caller && activity.top(); });
        if (other == activities_.rend())
            co_return true;
        if (!co_await other->top()->closeFor(caller))
            co_return false;
    }
}

// Only marks and wakes; the unwinding comes later, as the queued wakes arrive.
void Session::halt() {
    for (Activity& activity : activities_)
        activity.halted_ = true;
    wakeAll();
}

void Session::wakeAll() {
    for (Activity& activity : activities_)
        activity.wake();
}

Window* Session::activeWindow() const {
    return activeWindow_ ? activeWindow_->activity().top() : nullptr;
}

std::vector<Window*> Session::windows() const {
    std::vector<Window*> all;
    for (const Activity& activity : activities_)
        all.insert(all.end(), activity.chain_.begin(), activity.chain_.end());
    return all;
}

bool Session::isBusy() const {
    // A picture on its way will still be painted.
    return imagesPending() > 0 || std::ranges::any_of(activities_, [](const Activity& activity) {
               // A working activity that has opened a message above its window is waiting for the
               // user, so the tops differ and it is not busy.
               const bool working = !activity.busyAt_.empty() && activity.busyAt_.back() == activity.top();
               return working || activity.wakesOnTheirWay_ > 0;
           });
}

Store& Activity::store() {
    const std::optional<Database>& data = ownData ? ownData : session_.data;
    if (!data)
        throw Error{Fault::PathNotFound, "Nenhuma base de dados está aberta"};
    // Changing databases replaces the store, so a reference from an earlier call must not be kept.
    // The author is set at each call because the operator or the top procedure may have changed.
    if (!store_ || store_->database() != *data)
        store_ = std::make_unique<Store>(*data);
    store_->setAuthor(author());
    return *store_;
}

Author Activity::author() const {
    static const QString computer = computerName();
    // Windows that are no procedure, such as a progress window, are passed over, so the name
    // beneath them still counts.
    const auto named = std::find_if(chain_.rbegin(), chain_.rend(),
                                    [](const Window* window) { return window->spec().isProcedure; });
    return {named == chain_.rend() ? QString{} : (*named)->procedure().left(procedureNameLength),
            session_.user.number, computer};
}

struct Activity::Sleep {
    Activity& activity;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> sleeper) const {
        Q_ASSERT_X(!activity.sleeper_, "Activity", "a task was not awaited");
        activity.sleeper_ = sleeper;
    }
    void await_resume() const {}
};

Task<> Activity::until(Predicate done) {
    while (!halted_ && !done()) {
        Sleep sleep{*this};
        co_await sleep;
    }
    // Halting wins even when `done` holds.
    if (halted_)
        throw Halted{};
}

void Activity::wake() {
    // Always through the event loop: a procedure may destroy the very widget whose signal woke it.
    ++wakesOnTheirWay_;
    // Destroying the activity drops the calls still queued for its mailbox_, so `this` is valid
    // whenever one runs.
    QMetaObject::invokeMethod(
        &mailbox_,
        [this] {
            --wakesOnTheirWay_;
            resume();
        },
        Qt::QueuedConnection);
}

void Activity::resume() {
    // Emptied before resuming, as the coroutine may store a new sleeper or destroy the activity
    // before resume() returns.
    if (sleeper_)
        std::exchange(sleeper_, {}).resume();
}

} // namespace varenso
