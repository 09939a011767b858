/*
 * Runs a job on a thread of its own while the activity's coroutine waits in the event loop.
 * Progress links the two: counts and texts come out through it, polled by a timer, and a cancel
 * goes in. At its end the thread sets a flag and wakes the activity, which then rethrows the job's
 * exception, if any, on its own side. The right to write is tested before the thread exists.
 */
#include "ui/kit/process.h"

#include "ui/kit/message_window.h"
#include "ui/kit/window.h"
#include "ui/look/window_theme.h"

#include <QProgressBar>
#include <QTimer>

#include <thread>

using namespace std::chrono_literals;

namespace varenso {
namespace {

constexpr auto redrawInterval = 50ms;
constexpr auto quietPatience = 250ms;

/// A job on its thread. Whatever ends this early cancels the job and waits for it.
class Worker {
public:
    // Database and author are read on the caller's thread, since the author comes from the window
    // chain, which the job's thread must not touch. The store is opened and closed on the new
    // thread, before done_ is set. With no data folder open, the job gets the scratch database.
    Worker(Activity& activity, Job job)
        : thread_{[this, &activity, job = std::move(job),
                   database = activity.session().data.value_or(Database::scratch()),
                   author = activity.author()] {
              try {
                  Store store{database, author};
                  job(store, progress);
              } catch (...) {
                  // An exception that left the thread's function would terminate the program, so
                  // it is kept for collect().
                  failure_ = std::current_exception();
              }
              // Set after failure_, so that whoever sees it true may read failure_ without a lock.
              // The wake follows, so that the predicate it retries finds the job done.
              done_ = true;
              activity.wake();
          }} {}

    // This only asks; the wait is the join in thread_'s own destructor, and it blocks until the
    // job returns. The activity must outlive the worker, because the thread wakes it.
    ~Worker() { progress.cancel(); }

    bool isDone() const { return done_; }
    bool succeeded() const { return done_ && !failure_; }

    /// Throws what the job threw.
    void collect() const {
        if (failure_)
            std::rethrow_exception(failure_);
    }

    Progress progress;

private:
    std::exception_ptr failure_;
    std::atomic<bool> done_ = false;
    // Last, so that the thread starts once the other members exist and is joined before they are
    // destroyed.
    std::jthread thread_;
};

/// In colour references, red in the low byte, as the settings hold colours.
void colour(QProgressBar& bar, BarColours colours) {
    if (colours == BarColours::Standard)
        return;
    const bool deletes = colours == BarColours::YellowOnRed;
    QPalette palette = bar.palette();
    // 0x00FFFF has full red in its low byte and full green in the next, which makes yellow;
    // 0x0000FF below is red alone.
    palette.setColor(QPalette::Highlight, storedColour(deletes ? 0x00FFFF : 0x00FF00));
    palette.setColor(QPalette::Base, storedColour(deletes ? 0x0000FF : 0x000000));
    bar.setPalette(palette);
}

// The timer's end merely wakes the activity, whose predicate then finds it inactive. Any other
// wake, such as a worker's, gives `orUntil` its chance to end the pause early.
Task<>
pause(Activity& activity, std::chrono::milliseconds duration, Predicate orUntil = [] { return false; }) {
    const Activity::Busy busy{activity};
    QTimer timer;
    timer.setSingleShot(true);
    timer.callOnTimeout([&] { activity.wake(); });
    timer.start(duration);
    co_await activity.until([&] { return !timer.isActive() || orUntil(); });
}

Task<> watch(Activity& activity, const ProcessSpec& spec, Worker& worker) {
    Window window{activity,
                  {.procedure = spec.procedure,
                   .title = spec.title,
                   .guarded = !spec.area.isEmpty(),
                   .kind = WindowKind::Progress,
                   .closeBox = spec.cancellable,
                   .isProcedure = false,
                   .area = spec.area,
                   .remembersPosition = spec.remembersPosition,
                   .themed = spec.themed}};
    QLabel& text = window.add(new QLabel{spec.text});
    QProgressBar& bar = window.add(new QProgressBar);
    // The default percentText gives "0% Completados"; a countText of "linhas" gives "0 linhas".
    QLabel& percent =
        window.add(new QLabel{spec.countText.isEmpty() ? u'0' + spec.percentText : "0 " + spec.countText});
    for (QLabel* label : {&text, &percent}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
    }
    bar.setTextVisible(false);
    bar.setMinimumWidth(widthFor("@s45", bar.fontMetrics()));
    colour(bar, spec.bar);

    if (spec.cancellable)
        window.closeCommand({"Cancela", "dialog-cancel"});
    // Throwing on a refusal leaves the job untouched. Otherwise the job is only asked to stop, and
    // the waits below last until it has ended.
    window.onCloseRequest([&]() -> Task<> {
        if (spec.confirmCancel && !co_await spec.confirmCancel())
            throw Cancelled{};
        worker.progress.cancel();
    });

    const auto redraw = [&] {
        const Progress& progress = worker.progress;
        bar.setValue(progress.percent());
        const QString bytes = spec.showsBytes ? QString{" (%1) bytes"}.arg(progress.done()) : QString{};
        // At 7 percent the number is padded to three places, "  7% Completados", so that the text
        // shifts less as it grows.
        percent.setText(spec.countText.isEmpty()
                            ? QString::number(progress.percent()).rightJustified(3) + spec.percentText + bytes
                            : QString::number(progress.done()) + u' ' + spec.countText);
        if (const QString now = progress.text(); !now.isEmpty())
            text.setText(now);
    };
    QTimer timer;
    timer.callOnTimeout(redraw);
    timer.start(redrawInterval);

    // Busy notes the top window when it is built, so it is built as this window opens. While
    // another window stands above that one, the activity does not count as busy.
    std::optional<Activity::Busy> busy;
    window.onOpen([&] { busy.emplace(activity); });
    co_await window.run([&] { return worker.isDone(); });
    // However run() came to return, the lines below need a job that has ended.
    co_await activity.until([&] { return worker.isDone(); });
    // A tick during the closing pause would write the percentage over "Processo Completado".
    timer.stop();
    // A short job can end between two redraws; its last words stay.
    redraw();

    if (worker.succeeded() && !worker.progress.nothingSelected() && !spec.quiet) {
        bar.setValue(bar.maximum());
        percent.setText("Processo Completado");
        co_await pause(activity, activity.session().linger);
    }
}

/// A job writes for whoever is logged in when it starts: another may have logged in since its window opened.
Task<bool> mayStart(Activity& activity, const QString& area = {}) {
    if (!co_await allowedToWrite(activity))
        co_return false;
    // An empty area asks for no right beyond the general one to write.
    if (area.isEmpty() || rightsOf(activity.store(), activity.session().user.number, area) & accessRight)
        co_return true;
    co_await AccessRestricted(activity);
    co_return false;
}

/// What a job's end is headed by: the caption of the window that the menu opened to run it, not that of the
/// progress window, which has closed by then.
QString captionOfItsRun(const Activity& activity, const QString& otherwise) {
    // Within a chain the windows come in the order they opened, so the earliest titled procedure
    // window wins.
    for (const Window* window : activity.session().windows())
        if (&window->activity() == &activity && window->spec().isProcedure && !window->title().isEmpty())
            return window->title();
    return otherwise;
}

} // namespace

Task<Outcome> runProcess(Activity& activity, ProcessSpec spec, Job job) {
    if (!co_await mayStart(activity, spec.area))
        co_return Outcome::Failed;
    Worker worker{activity, std::move(job)};
    // A quiet job that ends after 100 ms never opens a window; one that needs 400 ms gets it after
    // 250.
    if (spec.quiet)
        co_await pause(activity, quietPatience, [&] { return worker.isDone(); });
    if (!spec.quiet || !worker.isDone())
        co_await watch(activity, spec, worker);

    Outcome outcome = Outcome::Failed;
    // The outcome stays Failed unless collect() returns or throws Cancelled, so an error passed on
    // to attempt() needs no case here.
    co_await attempt(activity, [&] {
        try {
            worker.collect();
            outcome = worker.progress.nothingSelected() ? Outcome::NothingSelected : Outcome::Completed;
        } catch (const Cancelled&) {
            outcome = Outcome::Cancelled;
        }
    });
    if (const QString summary = worker.progress.summary(); ranToItsEnd(outcome) && !summary.isEmpty())
        co_await tell(activity, summary, captionOfItsRun(activity, spec.title), Icon::Information);
    co_return outcome;
}

Task<> runUnseen(Activity& activity, Job job, Predicate stop) {
    if (!co_await mayStart(activity))
        throw Cancelled{};
    Worker worker{activity, std::move(job)};
    const Activity::Busy busy{activity};
    // `stop` is tried at each wake, yet the wait goes on until the job has really ended. A job
    // that finishes in spite of the cancel returns normally.
    co_await activity.until([&] {
        if (stop && stop())
            worker.progress.cancel();
        return worker.isDone();
    });
    worker.collect();
}

} // namespace varenso
