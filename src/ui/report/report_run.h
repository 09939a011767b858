#pragma once

#include "core/message.h"
#include "print/report.h"
#include "ui/kit/process.h"
#include "ui/report/report_preview.h"

namespace varenso {

struct ReportSpec {
    /// The report's procedure, which names the print job: "SaldosPorCliente_1".
    QString name;
    /// The file that the PDF target writes: "SaldosPorCliente.PDF". Without one the user is asked.
    QString pdfName;
    /// The title inside the files written, where it is not `name`: a twin of a report may write the other's.
    QString fileTitle;
    /// Off, nothing is asked at the start and the report is always previewed.
    bool asksPreview = true;
    /// Off, there is no output chooser and the preview has no export buttons.
    bool offersFiles = true;
    /// Of the run's questions, and of the note that nothing came out.
    Icon questionIcon = Icon::Question;
    Icon noteIcon = Icon::Exclamation;
    /// The question about the pages made so far offers "&Cancela" rather than "&Ignora" to go on.
    bool partialOffersCancel = false;
    /// The second line of the progress window.
    QString progressText;
    /// The progress window counts the rows read, in place of the percentage.
    bool countsRecords = false;
    /// The area whose rights Ctrl+F8 edits in the progress window, for a report that the area guards.
    QString area;
    int zoom = fitHeight;
    /// A printer for this run alone, in place of the session's.
    std::optional<PrinterSetup> printer;
    /// Runs after the preview question and before the pages are made. To end the run it throws.
    Action prepare;
    /// Sees the pages before the preview or the printer does. To end the run it throws.
    std::function<Task<>(Document, bool previewing)> onComposed;
};

struct ReportOutcome {
    /// How making the pages ended. After a cancel there are pages only if the user asked to see them.
    Outcome outcome = Outcome::Cancelled;
    Document document;
    /// The numbers of the pages that the printer really took, in order and without their copies.
    QList<int> printedPages;
    /// Whether a page was begun, also in a run that was cancelled.
    bool begun = false;
    /// What the run said of having printed nothing.
    QString whyNothing;

    bool printed() const { return !printedPages.isEmpty(); }
};

/// A report of payables or of collection: its questions bear the exclamation, and its notes that nothing came
/// out the information icon.
ReportSpec payablesReport(QString name, QString pdfName);

PrintOrder everyPage(const Document& document);

/// Fills a report on a thread of its own. It prints nothing when no row is selected.
using Composer = std::function<void(Store&, Report&, Progress&)>;

/// A whole run: the preview question, the output chooser, making the pages, and the preview, the printer or a
/// file. Errors are shown here.
Task<ReportOutcome> runReport(Activity& activity, ReportSpec spec, Composer composer);

/// Only makes the pages, under the progress window. When `previewing`, a cancel offers to keep those so far.
Task<ReportOutcome> composeReport(Activity& activity, ReportSpec spec, Composer composer,
                                  bool previewing = false);

/// A page function, `void Balancete_1(Store&, const Criteria&, Report&, Progress&)`, with its own copy of the
/// criteria.
template <class Criteria, class Pages>
Composer composerOf(Pages pages, Criteria criteria) {
    return [pages, criteria = std::move(criteria)](Store& store, Report& report, Progress& progress) {
        pages(store, criteria, report, progress);
    };
}

template <class Criteria, class Pages>
Task<ReportOutcome> runReport(Activity& activity, ReportSpec spec, Pages pages, Criteria criteria) {
    return runReport(activity, std::move(spec), composerOf(pages, std::move(criteria)));
}

} // namespace varenso
