/*
 * Takes a report from the user's first choice to the printed pages. runReport has askPlan settle
 * how, composeReport make the pages in a job, and deliver preview, save and print them; an early
 * refusal or an empty document skips what follows. The job and the questions asked on cancelling
 * share one Composition, kept in composeReport until the process has ended: confirmCancel sets its
 * flags, and composeReport turns them into the outcome. composeReport can also be called alone,
 * for pages without any delivery.
 */
#include "ui/report/report_run.h"

#include "base/display_strings.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"

#include <numeric>

namespace varenso {
namespace {

/// The buttons of the report's questions, in their order.
enum class Answer { Yes = 1, No, Neither };

/// What the user wants done with the pages.
struct Plan {
    bool previewing = true;
    // Empty means paper. A format adds a file; printing still depends on the preview's order.
    std::optional<DocumentFormat> file;
};

/// What the job and the window's thread share while the pages are made.
struct Composition {
    explicit Composition(const QString& title) : report{title} {}

    Report report;
    // Filled at the end of the job, and so still empty when the job was cut short.
    Document document;
    bool cancelled = false;
    // Has a meaning only together with `cancelled`: the user stops the job but wants the pages
    // made so far.
    bool keepsPages = false;
};

DisplayStrings textsFor(const ReportSpec& spec) {
    DisplayStrings texts = LoadDisplayStrings();
    if (texts.progWinUsrText.isEmpty())
        texts.progWinUsrText = spec.progressText;
    return texts;
}

// The window answers with the button's place, counted from 1, so what matters is the order of
// `buttons`: the third is Neither, whether it reads as cancel or ignore.
Task<Answer> ask(Activity& activity, Message message, QStringList buttons, Answer usual = Answer::Yes) {
    co_return static_cast<Answer>(
        co_await MessageWindow(activity, message, buttons, static_cast<int>(usual)));
}

/// False when the chooser is cancelled.
Task<bool> chooseOutput(Activity& activity, std::optional<DocumentFormat>& file) {
    // Shares one int with the formats, so it must differ from each DocumentFormat's number.
    constexpr int paper = -1;
    Options outputs{{"Papel", paper}};
    for (const DocumentFormat format : {DocumentFormat::Text, DocumentFormat::Html, DocumentFormat::Pdf})
        outputs.emplace_back(nameOf(format), static_cast<int>(format));

    int chosen = paper;
    ParameterWindow window{activity,
                           {.procedure = "OutputChooser",
                            .title = "Selecione uma Saída",
                            .followsEnterAsTab = false,
                            .isProcedure = false},
                           {"OK", "dialog-ok-apply"},
                           faces::cancel};
    window.options("Saída:", chosen, outputs, Qt::Vertical);
    if (!co_await window.accepted())
        co_return false;
    if (chosen != paper)
        file = static_cast<DocumentFormat>(chosen);
    co_return true;
}

/// Nothing when the user gives up.
Task<std::optional<Plan>> askPlan(Activity& activity, const ReportSpec& spec, const DisplayStrings& texts) {
    Plan plan;
    if (spec.asksPreview) {
        const Message question{texts.askPrvwDialogText, texts.askPrvwDialogTitle, spec.questionIcon};
        const Answer answer = co_await ask(activity, question, texts.buttonYesNoCancel);
        if (answer != Answer::Yes && answer != Answer::No)
            co_return std::nullopt;
        plan.previewing = answer == Answer::Yes;
    }
    // Runs after the first question, so giving up there costs no preparation, and before the
    // chooser.
    if (!co_await attempt(activity, spec.prepare))
        co_return std::nullopt;
    if (plan.previewing && spec.offersFiles && !co_await chooseOutput(activity, plan.file))
        co_return std::nullopt;
    co_return plan;
}

Task<bool> confirmCancel(Activity& activity, const ReportSpec& spec, Composition& work, bool previewing) {
    const DisplayStrings texts = textsFor(spec);
    const Message sure{.text = texts.cancelAreYouSureText,
                       .title = texts.cancelAreYouSureTitle,
                       .icon = spec.questionIcon,
                       .leadsToWrite = false};
    if (co_await ask(activity, sure, texts.buttonYesNo, Answer::No) != Answer::Yes)
        co_return false;
    // Direct printing does not get this question: keepsPages stays false, and the pages made so
    // far are dropped.
    if (previewing && work.report.hasBegun()) {
        const Message soFar{.text = texts.cancelPrvwPartialText,
                            .title = texts.cancelPrvwPartialTitle,
                            .icon = spec.questionIcon,
                            .leadsToWrite = false};
        const Answer answer = co_await ask(
            activity, soFar, spec.partialOffersCancel ? texts.buttonYesNoCancel : texts.buttonYesNoIgnore);
        // The third button lets the job go on, whichever label it has; nothing in `work` has
        // changed yet.
        if (answer == Answer::Neither)
            co_return false;
        work.keepsPages = answer == Answer::Yes;
    }
    work.cancelled = true;
    co_return true;
}

/// The procedure that the menu started, which opened the chain's first window.
QString menuProcedure(const Activity& activity, const ReportSpec& spec) {
    for (const Window* window : activity.session().windows())
        if (&window->activity() == &activity && window->spec().isProcedure)
            return window->procedure();
    return spec.name;
}

Task<> sayNothingCameOut(Activity& activity, const ReportSpec& spec, const DisplayStrings& texts,
                         bool previewing, const QString& why) {
    Message note = previewing ? Message{texts.nothingToPrvwText, texts.nothingToPrvwTitle, spec.noteIcon}
                              : Message{texts.nothingToPrntText, texts.nothingToPrntTitle, spec.noteIcon};
    if (!why.isEmpty())
        note.text += u'|' + why;
    co_await ask(activity, note, texts.buttonOk);
}

// Works on its own copy, so deliver still prints the document under its first title.
Document titled(Document document, const QString& title) {
    if (!title.isEmpty())
        document.title = title;
    return document;
}

/// Gives the numbers of the pages that were printed.
Task<QList<int>> deliver(Activity& activity, const ReportSpec& spec, Plan plan, Document document) {
    // A set-up in the spec is copied, and the printer dialog changes the copy for this run.
    // Without one, the session's own is changed and stays changed.
    std::optional<PrinterSetup> ownPrinter = spec.printer;
    PrinterSetup& printer = ownPrinter ? *ownPrinter : activity.session().remembered<PrinterSetup>();

    std::optional<PrintOrder> order = everyPage(document);
    if (plan.previewing) {
        const PreviewSpec preview{.zoom = spec.zoom,
                                  .offersFiles = spec.offersFiles,
                                  .pdfName = spec.pdfName,
                                  .fileTitle = spec.fileTitle,
                                  .printer = &printer};
        order = co_await ReportPreview(activity, document, preview);
    }
    // Writes the whole document, whatever was marked, and also when the user left the preview
    // without an order.
    if (plan.file)
        co_await savePages(activity, titled(document, spec.fileTitle), *plan.file,
                           plan.file == DocumentFormat::Pdf ? spec.pdfName : "");
    // The numbers are given once however many copies are made: pages 1 and 3 in two copies return
    // 1 and 3. Without an order, or when the printer did not take every page, the list is empty.
    if (order && co_await printPages(activity, document.selection(order->pages, order->copies), printer))
        co_return order->pages;
    co_return QList<int>{};
}

} // namespace

ReportSpec payablesReport(QString name, QString pdfName) {
    return {.name = std::move(name),
            .pdfName = std::move(pdfName),
            .questionIcon = Icon::Exclamation,
            .noteIcon = Icon::Information};
}

PrintOrder everyPage(const Document& document) {
    PrintOrder order{QList<int>(document.pages.size())};
    std::iota(order.pages.begin(), order.pages.end(), 1);
    return order;
}

Task<ReportOutcome> composeReport(Activity& activity, ReportSpec spec, Composer composer, bool previewing) {
    const DisplayStrings texts = textsFor(spec);
    // The lambdas below hold references to `work` and the other locals, so this coroutine must not
    // end before the process does.
    Composition work{spec.name};
    const ProcessSpec process{
        .text = texts.progWinUsrText,
        .title = previewing ? texts.progWinTitlePrvw : texts.progWinTitlePrnt,
        .quiet = true,
        .confirmCancel = [&] { return confirmCancel(activity, spec, work, previewing); },
        .percentText = texts.progWinPctText,
        .countText = spec.countsRecords ? texts.progWinRecText : QString{},
        .area = spec.area};
    const Job job = [&](Store& store, Progress& progress) {
        composer(store, work.report, progress);
        work.document = work.report.finish();
    };

    ReportOutcome result{co_await runProcess(activity, process, job)};
    result.begun = work.report.hasBegun();
    result.whyNothing = work.report.whyNothing();
    // Leaves before a document is set, so pages made before a failure are not shown or printed.
    if (result.outcome == Outcome::Failed)
        co_return result;
    // The job goes on behind the questions, and may have ended before the user's "Sim".
    if (work.cancelled || result.outcome == Outcome::Cancelled) {
        // A job cut short has not stored a finished document, so finish() is called here. One that
        // ended during the questions has its pages in work.document already.
        if (work.keepsPages)
            result.document = result.outcome == Outcome::Cancelled ? work.report.finish() : work.document;
        result.outcome = Outcome::Cancelled;
    } else {
        result.document = work.document;
        result.outcome = work.document.pages.isEmpty() ? Outcome::NothingSelected : Outcome::Completed;
    }
    // Pages kept from a cancelled run are reported too; a run without pages is not.
    if (const auto& composed = activity.session().hooks.composed;
        composed && !result.document.pages.isEmpty())
        composed(menuProcedure(activity, spec), result.document);
    co_return result;
}

Task<ReportOutcome> runReport(Activity& activity, ReportSpec spec, Composer composer) {
    const DisplayStrings texts = textsFor(spec);
    const std::optional<Plan> plan = co_await askPlan(activity, spec, texts);
    if (!plan)
        co_return ReportOutcome{};

    ReportOutcome result = co_await composeReport(activity, spec, std::move(composer), plan->previewing);
    // A preview that was cancelled before its first page has nothing to show either; pages that were not
    // going to be printed are dropped without a word.
    const bool cancelledEmpty = result.outcome == Outcome::Cancelled && plan->previewing && !result.begun;
    if (result.outcome == Outcome::NothingSelected || cancelledEmpty)
        co_await sayNothingCameOut(activity, spec, texts, plan->previewing, result.whyNothing);
    // Covers failures and cancelled runs whose pages were dropped as well; the outcome still tells
    // which it was.
    if (result.document.pages.isEmpty())
        co_return result;
    // When this step does not succeed, the caller gets a blank outcome, though pages were made.
    if (spec.onComposed &&
        !co_await attempt(activity, [&] { return spec.onComposed(result.document, plan->previewing); }))
        co_return ReportOutcome{};
    // Empty when nothing was printed; the outcome then still says how the making of the pages
    // went.
    result.printedPages = co_await deliver(activity, spec, *plan, result.document);
    co_return result;
}

} // namespace varenso
