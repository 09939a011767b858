/*
 * Runs small reports through the whole user interface: the question about a preview, the job with
 * its progress, the preview, and the printer or file that takes the pages. A window named "Folhas"
 * loops, so each "Sim" on it starts another run, and the result of a finished run lands in a
 * shared outcome that the tests read. Cancelling is tested with a job held at a semaphore, so that
 * the moment of the cancel is fixed. Page marks are tested on their own, without a window.
 */
#include "support/window_test.h"
#include "ui/report/page_marks.h"
#include "ui/report/page_view.h"
#include "ui/report/report_run.h"

#include <QMdiSubWindow>
#include <QTest>
#include <QWindow>

#include <filesystem>
#include <semaphore>

namespace varenso {
namespace {

using namespace testing;

/// One line to a page, with "Março" on pages 2 and 5.
void Folhas_1(Store&, const int& pages, Report& report, Progress& progress) {
    progress.start(pages);
    // With zero pages the loop is skipped and the report stays empty, which the tests for "nothing
    // came out" rely on.
    for (int page = 1; page <= pages; ++page) {
        report.newPage();
        Band band = report.band(10);
        band.text({0, 0}, QString{"Folha %1"}.arg(page) + (page == 2 || page == 5 ? " Março" : ""),
                  arial(12));
        report.print(band);
        progress.step();
    }
}

class ReportRunTest : public WindowTest {
protected:
    Clerk& run(Composer composer, ReportSpec spec = {"Folhas_1", "Folhas.PDF"}, bool modal = false) {
        // The coroutine outlives this call, so composer, spec and modal are captured by copy.
        return clerk.start([=, this](Activity& activity) -> Task<> {
            ParameterWindow window{activity, {.procedure = "Folhas", .title = "Folhas", .modal = modal}};
            // After a run returns the window waits again, so a test can go on with another press
            // of "Sim" instead of a new window.
            while (co_await window.accepted())
                outcome = co_await runReport(activity, spec, composer);
        });
    }
    // Stops at the question whether to preview: the press of "Sim" here is the one that accepts
    // the "Folhas" window.
    Clerk& run(int pages) { return run(composerOf(Folhas_1, pages)).press("Sim"); }

    /// What the picture beside the message stands for.
    QString icon() const {
        // The picture is recognised as the first label with an accessible name; without one the
        // result is empty.
        for (const QLabel* label : clerk.window().widget().findChildren<QLabel*>())
            if (!label->accessibleName().isEmpty())
                return label->accessibleName();
        return {};
    }

    QString status() const {
        QStringList texts;
        for (const QLabel* label : clerk.window().widget().findChildren<QLabel*>())
            texts << label->text();
        return texts.join(u'|');
    }

    /// Presses "Cancela" while the job waits behind its third page, answers, and lets the job go on. What
    /// happens while the question waits, before the answers, is `meanwhile`.
    void cancelHalfWay(const char* preview, const QStringList& answers, bool endsMeanwhile = false,
                       int pagesBefore = 3, bool offersCancel = false,
                       const std::function<void()>& meanwhile = {}) {
        // Starts at zero, so the job blocks behind its first pages until a release. The job uses
        // this and the parameters by reference, so they must live until it has ended.
        std::binary_semaphore gate{0};
        run(
            [&](Store& store, Report& report, Progress& progress) {
                Folhas_1(store, pagesBefore, report, progress);
                gate.acquire();
                // The two further pages give a job that is not stopped 3 + 2 = 5 pages. Their
                // numbering starts again at "Folha 1".
                if (!endsMeanwhile)
                    Folhas_1(store, 2, report, progress);
            },
            {.name = "Folhas_1", .offersFiles = false, .partialOffersCancel = offersCancel})
            .press("Sim");
        // The clerk waits for the program to rest, which it does not while a job runs.
        const auto push = [&](const QString& text) {
            // Polls until a button with exactly this text is in the front window and clicks it in
            // the same step. The text includes the ampersand of the shortcut where there is one,
            // as in "&Sim".
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    const auto buttons = clerk.window().widget().findChildren<QPushButton*>();
                    const auto found = std::ranges::find(buttons, text, &QPushButton::text);
                    return found != buttons.end() && ((*found)->click(), true);
                },
                60'000));
            // Gives the click time to take effect before the next search, which might otherwise
            // find a button of the window just answered.
            QTest::qWait(20);
        };
        push(preview);
        push("Cancela");
        if (meanwhile)
            meanwhile();
        if (endsMeanwhile) {
            // Lets the job run to its end while the question is still open; the pause gives it
            // time to finish before the answers come.
            gate.release();
            QTest::qWait(100);
        }
        for (const QString& answer : answers)
            push(answer);
        // The job is let go after the answers, so it cannot add pages while the user is still
        // deciding.
        if (!endsMeanwhile)
            gate.release();
        // Waits for the job to end before the semaphore goes out of scope.
        clerk.settle();
    }

    // Written when a run returns, so a run still in progress leaves the previous result here.
    ReportOutcome outcome;
};

TEST_F(ReportRunTest, PrintsWithoutPreviewOrGivesUp) {
    run(2).answer("Deseja uma PREVISÃO deste relatório ?", "Cancela");
    // The first "Sim" accepts the window, the second asks for the preview, and "Cancela" leaves it
    // without printing.
    clerk.press("Sim").press("Sim").press("Cancela");
    EXPECT_THAT(clerk.reports(), IsEmpty());

    clerk.press("Sim").press("Não");
    EXPECT_THAT(printed().lines(), ElementsAre("Folha 1", "Folha 2 Março"));
    EXPECT_THAT(outcome.printedPages, ElementsAre(1, 2));
    EXPECT_EQ(clerk.reports().back().first, "Folhas");
    EXPECT_EQ(previewed().pageCount(), 2);
    EXPECT_FALSE(outcome.printed());

    // A printer's file named without its folder lies in the program's, where the clerk would not look.
    session.remembered<PrinterSetup>().file = "folhas.pdf";
    clerk.press("Sim").press("Não").answer("Arquivo PDF gravado em " + sandbox.path("program/folhas.pdf"));
    EXPECT_EQ(PdfReader{readFile(sandbox.path("program/folhas.pdf"))}.pageCount(), 2);
}

TEST_F(ReportRunTest, SaysWhenNothingCameOut) {
    run(0);
    EXPECT_EQ(icon(), "Pergunta") << "a question";
    clerk.press("Sim").press("OK");
    EXPECT_EQ(icon(), "Atenção") << "a note";
    clerk.answer("Sem Previsão.");
    // The same empty run without a preview ends in a note of its own, and counts as nothing
    // selected rather than as a failure.
    clerk.press("Sim").press("Não");
    EXPECT_EQ(icon(), "Atenção");
    clerk.answer("Nada a Imprimir.");
    EXPECT_EQ(outcome.outcome, Outcome::NothingSelected);
    EXPECT_FALSE(hasPrinted());
}

TEST_F(ReportRunTest, AFailureIsNeverPrinted) {
    run([](Store& store, Report& report, Progress& progress) {
        // Three pages are complete before the error, and even these must not reach the printer.
        Folhas_1(store, 3, report, progress);
        throw Error::refusal("Código de barras incompleto.");
    })
        .press("Sim")
        .press("Não")
        .answer("incompleto");
    EXPECT_EQ(outcome.outcome, Outcome::Failed);
    EXPECT_FALSE(hasPrinted());

    // Assigning a whole new setup resets the other fields too, so nothing but the unknown name is
    // remembered.
    session.remembered<PrinterSetup>() = {.name = "Sumida"};
    run(1).press("Não").answer("Impressora não encontrada: Sumida");
    EXPECT_FALSE(outcome.printed());
}

TEST_F(ReportRunTest, TheChosenTargetGetsThePagesAfterThePreview) {
    // Leaving the preview without printing still writes the PDF, because the target was chosen
    // before the preview opened.
    run(3).openPreview("PDF").press("Sai sem imprimir");
    clerk.answer("Arquivo PDF gravado em " + sandbox.path("program/Folhas.PDF"));
    EXPECT_EQ(PdfReader{readFile(sandbox.path("program/Folhas.PDF"))}.pageCount(), 3);
    // The name is given without an ending, and the file is then found as "folhas.TXT".
    clerk.press("Sim").openPreview("Text").key(Qt::Key_Escape).chooseFile(sandbox.path("user/folhas"));
    EXPECT_TRUE(readFile(sandbox.path("user/folhas.TXT")).contains("Folha 3"));
    EXPECT_FALSE(hasPrinted());
}

TEST_F(ReportRunTest, NoPageGoesToWhatIsNoFile) {
    const std::pair<const char*, void (*)(const QString&)> kinds[] = {
        {"pipe", makePipe},
        {"device", linkToEndlessDevice},
        {"folder", [](const QString& path) { ASSERT_TRUE(QDir{}.mkdir(path)); }},
    };
    const QString pdf = sandbox.path("program/Folhas.PDF");
    const QString printed = sandbox.path("user/impresso.pdf");
    const QString text = sandbox.path("user/folhas.TXT");
    // Removing as a file fails for a folder, which is then removed with its contents. For a link
    // this deletes the link and not the device behind it.
    const auto remove = [](const QString& path) { QFile::remove(path) || QDir{path}.removeRecursively(); };
    run(1);
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        // All three targets are occupied before the first export, so each way out meets an
        // obstacle of this kind: the PDF, the printer's file and the text.
        for (const QString& path : {pdf, printed, text})
            make(path);
        clerk.openPreview("PDF").press("Sai sem imprimir").answer("(Não é um arquivo comum)");
        clerk.press("Sim").openPreview().press("Imprime o relatório").fill("Arquivo", printed).press("OK");
        clerk.answer("(Não é um arquivo comum)");
        if (std::string_view{kind} != "folder") {
            // A folder in the dialog is opened, not chosen.
            clerk.press("Sim").openPreview("Text").key(Qt::Key_Escape).chooseFile(text);
            // Agreeing to overwrite does not help: the check for a regular file still refuses.
            clerk.answer("já existe", "Sim").answer("(Não é um arquivo comum)");
        }
        EXPECT_EQ(clerk.procedure(), "Folhas");
        for (const QString& path : {pdf, printed, text}) {
            // A regular file here would mean that the obstacle had been replaced by pages.
            EXPECT_FALSE(QFileInfo{path}.isFile()) << path.toStdString();
            remove(path);
        }
        // Brings up the question again for the next kind, since each pass begins with opening the
        // preview.
        clerk.press("Sim");
    }
    EXPECT_FALSE(hasPrinted());
}

TEST_F(ReportRunTest, NoPageReplacesTheProgramsOwnFiles) {
    const QString settings = sandbox.path("program/Settings.ini");
    const QByteArray before = readFile(settings);
    const QString printed = sandbox.path("user/impresso.pdf");
    // The hard link is a second name for the same file, in another folder and with a harmless
    // ending. Comparing paths would not show the match, yet writing through it would change the
    // settings.
    std::filesystem::create_hard_link(settings.toStdString(), printed.toStdString());
    run(1).openPreview().press("Imprime o relatório").fill("Arquivo", printed).press("OK");
    clerk.answer("(É um arquivo de configuração do sistema)");
    clerk.press("Sim")
        .openPreview("Text")
        .key(Qt::Key_Escape)
        .chooseFile(sandbox.path("program/VARENSO.ini"));
    clerk.answer("(É um arquivo de configuração do sistema)").press("Cancela");
    EXPECT_EQ(clerk.procedure(), "Folhas");
    EXPECT_EQ(readFile(settings), before);
    EXPECT_FALSE(hasPrinted());
}

TEST_F(ReportRunTest, ACancelledRunPrintsNothingEvenIfItEndedMeanwhile) {
    for (const bool endsMeanwhile : {false, true}) {
        // Without a preview the pages would go straight to the printer, so this is the case in
        // which a late cancel matters. On the second pass the job has already made its three pages
        // when "&Sim" confirms the cancel, and the run still counts as cancelled.
        cancelHalfWay("&Não", {"&Sim"}, endsMeanwhile);
        EXPECT_EQ(clerk.procedure(), "Folhas");
        EXPECT_EQ(outcome.outcome, Outcome::Cancelled);
        EXPECT_FALSE(hasPrinted());
    }
}

TEST_F(ReportRunTest, WhoeverLogsInWhileARunIsAskedToStopMayStopIt) {
    session.user = {.number = 1, .login = "VYX"};
    // As the frame's menus would: he may not start what the run's window is named after.
    session.hooks.mayStart = [this](Store&, const QString& command) {
        return command != "Folhas" || session.user.number == 1;
    };
    // "Troca Login" while the question waits.
    cancelHalfWay("&Não", {"&Sim"}, false, 3, false,
                  [this] { session.user = {.number = 2, .login = "ANA"}; });
    EXPECT_EQ(clerk.procedure(), "Folhas") << "the run has ended";
    EXPECT_EQ(outcome.outcome, Outcome::Cancelled);
    EXPECT_FALSE(hasPrinted());
}

TEST_F(ReportRunTest, ACancelOffersThePagesSoFar) {
    // The first answer confirms the cancel, the second decides about the pages made so far; "&Não"
    // drops them and leads back to the window.
    cancelHalfWay("&Sim", {"&Sim", "&Não"});
    EXPECT_EQ(clerk.procedure(), "Folhas");
    // "&Ignora" takes the cancel back, so the job goes on to all 3 + 2 = 5 pages.
    cancelHalfWay("&Sim", {"&Sim", "&Ignora"});
    EXPECT_EQ(clerk.previewReport().pages.size(), 5);
    // Three pages stood before the wait and the resumed job adds one, so the preview has 4 of the
    // 5.
    cancelHalfWay("&Sim", {"&Sim", "&Sim"});
    EXPECT_EQ(clerk.previewReport().pages.size(), 4);
    EXPECT_EQ(outcome.outcome, Outcome::Cancelled);
    cancelHalfWay("&Sim", {"&Sim", "&Cancela"}, false, 3, /*offersCancel=*/true);
    EXPECT_EQ(clerk.previewReport().pages.size(), 5) << "a report that offers Cancela goes on with it";

    // Before the first page there is nothing to offer, and nothing to preview.
    cancelHalfWay("&Sim", {"&Sim"}, false, 0);
    clerk.answer("Sem Previsão.");
    EXPECT_EQ(clerk.procedure(), "Folhas");
    EXPECT_THAT(outcome.document.pages, IsEmpty());
}

TEST(PageMarksTest, ReadsThePagesToPrint) {
    // Ranges may be reversed ("5-3") or open at either end ("4-", "-2"), and what lies beyond the
    // last page is dropped, so "1, 5-9999999" gives 1, 5 and 6 of six pages. A lone "-" or an
    // unknown word such as "impares" without its accent marks nothing.
    const std::vector<std::pair<QString, QList<int>>> cases{{"todas", {1, 2, 3, 4, 5, 6}},
                                                            {"Nada", {}},
                                                            {"pares", {2, 4, 6}},
                                                            {"ímpares ", {1, 3, 5}},
                                                            {"impares", {}},
                                                            {"5-3", {3, 4, 5}},
                                                            {"4-", {4, 5, 6}},
                                                            {"-2", {1, 2}},
                                                            {"2,99", {2}},
                                                            {"1, 5-9999999", {1, 5, 6}},
                                                            {"-", {}},
                                                            {" ", {6}}};
    for (const auto& [text, pages] : cases) {
        PageMarks marks{6};
        // A mark set beforehand shows whether the text replaces it: each case loses page 6 unless
        // it names it, but blank text leaves the marks alone.
        marks.setOnly({6});
        marks.setFromText(text);
        EXPECT_EQ(marks.pages(), pages) << text.toStdString();
    }
}

TEST_F(ReportRunTest, ThePreviewPrintsTheMarkedPagesOnceOnTheChosenPrinter) {
    run(10).openPreview().fill("Págs. Imprimir", "1,3").fill("Cópias", "2");
    clerk.press("Imprime apenas a página mostrada").press("Cancela");
    EXPECT_EQ(clerk.procedure(), "ReportPreview");

    const QString other = sandbox.path("other.pdf");
    clerk.press("Imprime o relatório").fill("Arquivo", other).press("OK");
    // The copies come out as whole sets, 1, 3, 1, 3, while the outcome lists each printed page
    // once.
    EXPECT_THAT(PdfReader{readFile(other)}.lines(), ElementsAre("Folha 1", "Folha 3", "Folha 1", "Folha 3"));
    EXPECT_THAT(outcome.printedPages, ElementsAre(1, 3));
    EXPECT_FALSE(hasPrinted());

    // With no page marked, confirming the printer dialog prints nothing.
    clerk.press("Sim").openPreview().fill("Págs. Imprimir", "nada").press("Imprime o relatório").press("OK");
    EXPECT_FALSE(outcome.printed());
}

TEST_F(ReportRunTest, ThePreviewSearchesMarksAndExports) {
    // The line break stands for Enter and starts the search.
    run(450).openPreview().focus("Acha").type("abril\n");
    EXPECT_THAT(status().toStdString(), HasSubstr("\"abril\" não localizado"));
    // The search ignores case, and finding something moves the preview to the first hit, page 2.
    clerk.fill("Acha", "MARÇO");
    EXPECT_THAT(status().toStdString(), HasSubstr("Achou 2 págs. contendo \"MARÇO\""));
    EXPECT_EQ(clerk.text("Pág."), "2");

    // The marks also limit the export: of 450 pages the file gets the two that contain the text.
    clerk.press("Marcar todas as páginas com o texto a imprimir").press("PDF").answer("Folhas.PDF");
    EXPECT_THAT(PdfReader{readFile(sandbox.path("program/Folhas.PDF"))}.lines(),
                ElementsAre("Folha 2 Março", "Folha 5 Março"));
    // The preview still shows page 2, so toggling its mark leaves page 5 as the one to print.
    clerk.press("Mostra lista").press("Selecione Imprimir/Não imprimir esta página");
    clerk.press("Imprime o relatório").press("OK");
    EXPECT_THAT(outcome.printedPages, ElementsAre(5));
}

TEST_F(ReportRunTest, EachDialogOverThePreviewComesToTheFront) {
    const auto inFront = [this]() -> bool {
        // In stacking order the last window is the topmost. It must also be the active one, or
        // keys would go to a window behind it.
        const auto stacked = area.subWindowList(QMdiArea::StackingOrder);
        return !stacked.isEmpty() && stacked.last() == &clerk.window().framed() &&
               area.activeSubWindow() == stacked.last();
    };
    // This spec names no file, unlike the default one, so "PDF" too has to ask and opens a dialog.
    run(composerOf(Folhas_1, 3), {"Folhas_1"}).press("Sim").openPreview();
    ASSERT_TRUE(clerk.window().framed().isMaximized());
    for (const char* button :
         {"PDF", "HTML", "Text", "Imprime o relatório", "Imprime apenas a página mostrada"}) {
        clerk.switchTo("ReportPreview").press(button);
        EXPECT_NE(clerk.procedure(), "ReportPreview") << button;
        EXPECT_TRUE(inFront()) << button;
        if (clerk.procedure() == "PrinterDialog") {
            // Goes one level deeper, to the file dialog over the printer dialog. Its "Cancela"
            // leads back to the printer dialog, which the last line of the loop then closes.
            clerk.choose("Impressora", "Arquivo PDF").pressBeside("Arquivo");
            EXPECT_EQ(clerk.procedure(), "FileDialog");
            EXPECT_TRUE(inFront()) << button << ", its file";
            clerk.press("Cancela");
        }
        clerk.press("Cancela");
    }
}

TEST_F(ReportRunTest, OverAModalWindowEachDialogIsTiedToTheWindowItStandsOver) {
    const auto windowOf = [this](const QString& procedure) -> QWindow* {
        // Finds an open window by its procedure name; null if there is none, or if it has no
        // native window of its own.
        for (Window* open : session.windows())
            if (open->procedure() == procedure)
                return open->framed().windowHandle();
        return nullptr;
    };
    const auto tiedTo = [&](const QString& procedure) {
        const QWindow* own = clerk.window().framed().windowHandle();
        // A dialog tied to the right transient parent is kept above it by the window system. The
        // window must be top-level, as a subwindow inside the area cannot have such a tie.
        return own && own->isTopLevel() && own->transientParent() == windowOf(procedure);
    };
    run(composerOf(Folhas_1, 3), {"Folhas_1"}, true).press("Sim").openPreview();
    EXPECT_EQ(windowOf("Folhas")->transientParent(), area.windowHandle()) << "the first, to the frame";
    EXPECT_TRUE(tiedTo("Folhas"));
    EXPECT_TRUE(clerk.window().framed().isMaximized());
    // The chain grows by one link at a time: frame, "Folhas", preview, printer dialog, file
    // dialog. Each must hang on the one directly below it and not on the frame.
    clerk.press("HTML");
    EXPECT_TRUE(tiedTo("ReportPreview"));
    clerk.press("Cancela").press("Imprime o relatório");
    EXPECT_TRUE(tiedTo("ReportPreview"));
    clerk.choose("Impressora", "Arquivo PDF").pressBeside("Arquivo");
    EXPECT_TRUE(tiedTo("PrinterDialog"));
    // Unwinds in the reverse order: file dialog, printer dialog, preview.
    clerk.press("Cancela").press("Cancela").press("Sai sem imprimir");
}

TEST_F(ReportRunTest, ThePreviewPagesAndZooms) {
    run(3).openPreview().key(Qt::Key_PageDown);
    EXPECT_EQ(clerk.text("Pág."), "2");
    // A page that does not fit is scrolled to its end first.
    clerk.press("Zoom 100%").key(Qt::Key_PageDown);
    EXPECT_EQ(clerk.text("Pág."), "2");
    // Three presses are enough to leave page 2 and reach the last page, where further ones stay.
    clerk.key(Qt::Key_PageDown).key(Qt::Key_PageDown).key(Qt::Key_PageDown);
    EXPECT_THAT(clerk.highlighted().toStdString(), StartsWith("3|"));
    clerk.key(Qt::CTRL | Qt::Key_Home);
    EXPECT_EQ(clerk.text("Pág."), "1");

    // The step is 190, so two presses from 100% would give 480%; the zoom stops at 300%.
    clerk.fill("+/-", "190").press("Mais Zoom").press("Mais Zoom");
    EXPECT_TRUE(status().contains("Zoom: 300%"));
    // Down from 300% the first press gives 110%, the second would fall below zero and stops at
    // 25%.
    clerk.press("Menos Zoom").press("Menos Zoom");
    EXPECT_TRUE(status().contains("Zoom: 25%"));

    QWidget* desk = nullptr;
    // Picks the page view among the scroll areas and keeps its viewport, the widget that receives
    // mouse and wheel events.
    for (auto* area : clerk.window().widget().findChildren<QAbstractScrollArea*>())
        desk = dynamic_cast<PageView*>(area) ? area->viewport() : desk;
    const QPoint onSheet{desk->width() / 2, 50};
    // One notch towards the user. At 25% the page has nothing left to scroll, so the wheel turns
    // to page 2.
    QWheelEvent towardsUser{onSheet, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false};
    QApplication::sendEvent(desk, &towardsUser);
    // A click on the sheet zooms in by one step, 25 + 190 = 215.
    QTest::mouseClick(desk, Qt::LeftButton, {}, onSheet);
    EXPECT_EQ(clerk.settle().text("Pág."), "2");
    EXPECT_TRUE(status().contains("Zoom: 215%"));
}

} // namespace
} // namespace varenso
