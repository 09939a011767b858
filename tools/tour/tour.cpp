/*
 * Runs the sample program from login to shutdown as a test fixture and leaves pictures, PDFs and
 * files behind as evidence. The constructor prepares data, settings and a closing hook before the
 * program starts, because the login that follows already opens and closes windows. Stops then go
 * through `open`, and windows reach `photographTabs` either from the hook or from `photograph`.
 * Reports gather in the clerk and are written in the destructor.
 */
#include "tour/tour.h"

#include "app/start_up.h"
#include "clerk/clipping.h"
#include "core/opening.h"
#include "core/tables/support.h"
#include "frame/frame_look.h"
#include "print/image_file.h"
#include "print/layout_check.h"
#include "sample/sample_agency.h"
#include "ui/look/screen_font.h"
#include "ui/report/report_output.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QPainter>
#include <QTabWidget>

namespace varenso {
namespace {

// Records a non-fatal failure, so the stop carries on and can report further warnings.
void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // The platform without a display apologises for what it cannot do.
    if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith("This plugin does not support"))
        ADD_FAILURE() << "Qt warning: " << text.toStdString();
}

/// A small laptop's, where the tour's windows are seen.
constexpr QSize smallScreen{1366, 768};

// A window without a tab widget gets one pass. The first picture is named after the stem alone and
// later ones are numbered from 2: three tabs give "X.png", "X.2.png" and "X.3.png".
void photographTabs(const Window& window, const QString& stem) {
    auto* sheet = window.widget().findChild<QTabWidget*>();
    const int shown = sheet ? sheet->currentIndex() : 0;
    for (int tab = 0; tab < (sheet ? sheet->count() : 1); ++tab) {
        if (sheet)
            sheet->setCurrentIndex(tab);
        // A tab's photo is asked for when it is first painted, and painted once it has come.
        window.framed().grab();
        while (imagesPending() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const QString path = stem + (tab ? QString{".%1.png"}.arg(tab + 1) : ".png");
        EXPECT_TRUE(window.framed().grab().save(path)) << path.toStdString();
        EXPECT_THAT(clippedTexts(window.widget()), testing::IsEmpty()) << path.toStdString();
        EXPECT_EQ(beyondItsRoom(window.framed(), smallScreen), "") << path.toStdString();
    }
    // The stop goes on using the window, so it gets back the tab it was on.
    if (sheet)
        sheet->setCurrentIndex(shown);
}

/// The sample agency's own logo, so that every page is seen with the picture that most agencies put in
/// their headings.
void writeAgencyLogo(const QString& path) {
    QImage logo{420, 200, QImage::Format_RGB32};
    // A new QImage holds uninitialised pixels, so the background has to be filled before anything
    // is drawn.
    logo.fill(Qt::white);
    QPainter painter{&logo};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor{0x8d, 0x5a, 0x2b});
    painter.drawRect(92, 100, 16, 80);
    painter.setBrush(QColor{0xf2, 0xb7, 0x05});
    for (const QPoint centre : {QPoint{100, 62}, QPoint{62, 88}, QPoint{138, 88}, QPoint{100, 104}})
        painter.drawEllipse(centre, 46, 40);
    painter.setPen(QColor{0x3b, 0x3b, 0x3b});
    painter.setFont(QFont{"Liberation Serif", 30, QFont::Bold});
    painter.drawText(QRect{190, 40, 230, 60}, Qt::AlignLeft | Qt::AlignVCenter, "Ipê");
    painter.drawText(QRect{190, 100, 230, 60}, Qt::AlignLeft | Qt::AlignVCenter, "Amarelo");
    painter.end();
    EXPECT_TRUE(logo.save(path, "BMP")) << path.toStdString();
}

} // namespace

Tour::Tour() {
    qInstallMessageHandler(failOnWarning);
    writeSampleAgency(store);
    writeAgencyLogo(sandbox.path("program/LOGO.BMP"));
    session.remembered<PrinterSetup>().file = sandbox.path("printer.pdf");
    Store{openProgramDatabase()}.insert(
        DataFolderRow{.path = "../data", .comments = "Imobiliária de exemplo"});
    session.hooks.closing.emplace_back([this](Window& window) {
        const QString stem = output("windows/" + window.procedure());
        // The first tab's file stands for the whole window. One left in the output folder by an
        // earlier run also counts.
        if (photographsWindows && !QFile::exists(stem + ".png"))
            photographTabs(window, stem);
    });

    // The tour's clerk switched the window themes on in "Temas" long ago.
    storeThemeSwitch(true);
    // An unset, non-numeric or zero variable reads as 0 and leaves the font setting alone.
    if (const int size = qEnvironmentVariableIntValue("TOUR_FONT_SIZE"))
        ScreenFont{.size = size}.write();

    clerk.start(StartUp).press("Seleciona");
    logIn();
}

void Tour::logIn() {
    clerk.fill("Login", "VYX").fill("Senha", "VYX").press("Sim");
    if (!session.area)
        throw std::runtime_error{"the frame did not open"};
    // The cast is unchecked: it relies on the area's top-level widget being the Frame.
    frame = static_cast<Frame*>(session.area->window());
    frame->resize(1366, 740);
    frame->activateWindow();
    clerk.settle().switchTo("MenuPrincipal").press("Saída");
}

// The message is checked before the session halts, and the handler is removed last so that
// warnings during shutdown and report writing still fail the stop.
Tour::~Tour() {
    EXPECT_EQ(clerk.message(), "") << "a message was not expected";
    session.halt();
    clerk.settle();
    writeReports();
    qInstallMessageHandler(nullptr);
}

Clerk& Tour::open(const QString& command) {
    QAction* action = frame->action(command);
    // Triggering a disabled action does nothing, so without this the stop would carry on in the
    // wrong window.
    if (!action || !action->isEnabled())
        throw std::runtime_error{"the frame does not offer " + command.toStdString()};
    action->trigger();
    return clerk.settle();
}

void Tour::photograph(const QString& name) {
    photographTabs(clerk.window(), output("windows/" + (name.isEmpty() ? clerk.procedure() : name)));
    clerk.settle();
}

void Tour::keepReport(const QString& variant) {
    // The assertion returns from the method on failure, which keeps `size() - 1` below from
    // wrapping around.
    ASSERT_FALSE(clerk.reports().empty()) << "no report has run";
    variants_[clerk.reports().size() - 1] = u'.' + variant;
}

void Tour::writeReports() const {
    // The index counts along with the clerk's reports to match the keys set by `keepReport`: the
    // third report looks up 2. Without a variant the lookup gives an empty string, so two such
    // reports of one procedure share a path.
    for (std::size_t index = 0; const auto& [procedure, document] : clerk.reports()) {
        const QString name = procedure + variants_.value(index++);
        EXPECT_THAT(layoutFaults(document), testing::IsEmpty()) << name.toStdString();
        writeFile(output("reports/" + name + ".pdf"), toPdf(document));
    }
}

void Tour::keepFile(const QString& name, const QByteArray& contents) {
    writeFile(output("files/" + name), contents);
}

QString Tour::output(const QString& name) {
    const QString path = QDir{qEnvironmentVariable("TOUR_OUTPUT", "build/tour")}.absoluteFilePath(name);
    // Creates the parent folders, so names may contain subfolders.
    QDir{}.mkpath(QFileInfo{path}.path());
    return path;
}

} // namespace varenso
