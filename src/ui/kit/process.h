#pragma once

#include "base/progress.h"
#include "ui/kit/session.h"

namespace varenso {

enum class Outcome { Completed, NothingSelected, Cancelled, Failed };

/// Whether a step that depends on the process may follow it.
constexpr bool ranToItsEnd(Outcome outcome) {
    return outcome == Outcome::Completed || outcome == Outcome::NothingSelected;
}

/// The processes that walk the agency's records colour their bar: green on black, or yellow on red when they
/// delete. Every other progress window, a report's too, keeps the standard bar.
enum class BarColours { Standard, GreenOnBlack, YellowOnRed };

struct ProcessSpec {
    /// What is being done: "Gerando Cobrança. Aguarde."
    QString text;
    BarColours bar = BarColours::Standard;
    QString title = "Processando Registros";
    /// Shows its window only when it takes long, and does not say "Processo Completado".
    bool quiet = false;
    /// Asked when the user cancels, while the job goes on; false lets it finish.
    std::function<Task<bool>()> confirmCancel;
    /// The job counts bytes, and says how many after the percentage.
    bool showsBytes = false;
    QString percentText = "% Completados";
    /// When not empty, the window counts the rows done, followed by this, in place of the percentage.
    QString countText;
    /// The area whose rights Ctrl+F8 edits while the window is open, for a job that the area guards.
    QString area;
    bool cancellable = true;
    QString procedure = "Progresso";
    /// Its window opens where it was last left, as remembered under its procedure.
    bool remembersPosition = false;
    /// Dressed by the theme as a process, as the audit's maintenance is; the others keep the plain look.
    bool themed = false;
};

/// Runs on a thread of its own, with a connection of its own. It must not touch a window.
using Job = std::function<void(Store&, Progress&)>;

/// Runs a job under a progress window with "Cancela". An error that the job throws is shown here, and so is
/// the summary that a job which ran to its end left (`Progress::setSummary`). It runs only while whoever is
/// logged in may write on behalf of the activity (`mayWriteNow`), and in the area that `spec` names;
/// otherwise he is told so, and it fails.
Task<Outcome> runProcess(Activity& activity, ProcessSpec spec, Job job);

/// The same for a rule, which gets its own copy of the criteria.
template <class Criteria, class Rule>
Task<Outcome> runProcess(Activity& activity, ProcessSpec spec, Rule rule, Criteria criteria) {
    return runProcess(activity, std::move(spec),
                      [rule, criteria = std::move(criteria)](Store& store, Progress& progress) {
                          rule(store, criteria, progress);
                      });
}

/// Runs a job without a window, for a caller that shows how it goes. Throws what the job threw, and
/// `Cancelled` once it has told the operator that he may not run it. Once `stop` holds, after a `wake()`, the
/// job is cancelled.
Task<> runUnseen(Activity& activity, Job job, Predicate stop = {});

} // namespace varenso
