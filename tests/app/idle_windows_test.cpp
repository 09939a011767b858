/*
 * Keeps a browse, a half-edited property form and a report preview open while a separate process
 * edits tenants in the same data folder, and expects that process to log no line of the kinds W
 * and F. The fixture fills the folder, the test opens the windows through the clerk, and only then
 * does the helper start the process, poll its log and stop it with a file.
 */
#include "base/folders.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "sample/sample_agency.h"
#include "statements/windows/balancete.h"
#include "support/window_test.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace varenso {
namespace {

/// Windows left open on one workstation while another writes to the same data folder.
class IdleWindows : public WindowTest {
protected:
    IdleWindows() { writeSampleAgency(store); }

    /// What another workstation logged while it edited tenants until it had committed `edits` of them.
    QStringList otherWorkstationEdits(int edits) {
        const QString log = sandbox.path("other.txt");
        const auto logged = [&] {
            QFile file{log};
            return file.open(QFile::ReadOnly)
                       ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                       : QStringList{};
        };
        QProcess other;
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(QCoreApplication::applicationDirPath() + "/workstation",
                    {programFolder(), userFolder(), sandbox.path("data"), log, "phone", "7"});
        EXPECT_TRUE(other.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        // A log that does not exist yet reads as no lines. Serving events between polls lets the
        // open windows go on as on an idle desk. After 30 s the wait ends anyway, and the count in
        // the test then fails.
        while (logged().filter(QRegularExpression{"^D "}).size() < edits && waited.elapsed() < 30000) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        // The process goes on editing until it is stopped, so this comes before the wait for its
        // exit, and the log may hold more than `edits` commits.
        writeFile(sandbox.path("data/STOP"), {});
        EXPECT_TRUE(other.waitForFinished(20000));
        EXPECT_EQ(other.exitCode(), 0);
        return logged();
    }
};

} // namespace

TEST_F(IdleWindows, ABrowseAFormAndAPreviewLeftOpenBlockNoOtherWorkstation) {
    clerk.start(PesquisaImoveis, std::nullopt).key(Qt::Key_PageDown).key(Qt::Key_F4);
    ASSERT_EQ(clerk.procedure(), "CadastraImoveis");
    clerk.fill("Bairro", "Mudado e não salvo");
    clerk.start(Balancete).fill("Pagamento, de", "01/11/2026").fill("Até", "30/11/2026");
    clerk.fill("Cliente, de", "1").fill("Até", "3").press("Sim").openPreview();
    ASSERT_EQ(clerk.procedure(), "ReportPreview");

    const QStringList lines = otherWorkstationEdits(20);
    EXPECT_GE(lines.filter(QRegularExpression{"^D "}).size(), 20);
    EXPECT_THAT(lines.filter(QRegularExpression{"^[WF] "}), testing::IsEmpty());
}

} // namespace varenso
