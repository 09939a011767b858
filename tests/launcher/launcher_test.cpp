#include "base/ini_file.h"
#include "launcher/launcher.h"
#include "support/outside.h"
#include "support/sandbox.h"

#include <QMessageBox>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace varenso {
namespace {

using testing::ElementsAre;

void press(const QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text().trimmed() == text)
            return QTest::mouseClick(button, Qt::LeftButton);
    ADD_FAILURE() << "no button " << text.toStdString();
}

struct Launcher : testing::Test {
    static void pressAllButExit(const QWidget& window) {
        for (const char* text : {"Acesso ao Sistema", "Manual do Sistema", "Vídeos aula", "Opinião",
                                 "Informações", "Instalar em Rede", "Site do fabricante"})
            press(window, text);
    }

    /// Runs the launcher, leaves it by its button and dismisses any message.
    int runAndLeave() {
        QTimer clerk;
        clerk.callOnTimeout([this] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(window)) {
                    messages << box->windowTitle();
                    box->accept();
                } else if (window->isVisible()) {
                    press(*window, "Saída");
                }
        });
        clerk.start(10);
        return runLauncher({});
    }

    Sandbox sandbox;
    OpenedByDesktop opened;
    QStringList messages;
};

TEST_F(Launcher, OpensWithNothingSetOrInstalled) {
    QUICKWINDOW window{[](const QUrl&) {
        ADD_FAILURE() << "there is no page to show";
        return new QWidget;
    }};
    window.show();
    pressAllButExit(window);

    EXPECT_EQ(window.windowTitle(), "Quilmet - Kvt");
    EXPECT_EQ(window.findChildren<QPushButton*>().size(), 8);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(opened.all().isEmpty());
}

TEST_F(Launcher, EachButtonStartsOrOpensItsOwn) {
    setSetting("Launcher", "Site", "https://example.org/");
    setSetting("Launcher", "Videos", "videos.example.org/aulas");
    const RecordingProgram sibling{sandbox.path("program/quilmet")};
    for (const char* name : {"program/quilmets.chm", "program/OPINIAO.TXT", "program/Info.txt"})
        writeFile(sandbox.path(name), "");
    QUICKWINDOW window;
    window.show();

    pressAllButExit(window);
    press(window, "Acesso ao Sistema");

    EXPECT_EQ(sibling.runs(2).size(), 2);
    EXPECT_THAT(opened.all(),
                ElementsAre(sandbox.path("program/quilmets.chm"), "http://videos.example.org/aulas",
                            sandbox.path("program/OPINIAO.TXT"), sandbox.path("program/Info.txt"),
                            "https://example.org/Rede.html", "https://example.org/"));
}

TEST_F(Launcher, WritesTheSwitchesBackAsTheyWere) {
    const IniFile preferences{"./preferences.ini"};
    const auto switches = [&] {
        return preferences.text("0", "MessageHook") + preferences.text("0", "StopHook") +
               preferences.text("0", "HaltHook");
    };
    EXPECT_EQ(runAndLeave(), 0);
    EXPECT_EQ(switches(), "111");

    writeFile(preferences.path(), "[0]\r\nMessageHook=0\r\nStopHook=2\r\nHaltHook=sim\r\n");
    EXPECT_EQ(runAndLeave(), 0);
    EXPECT_EQ(switches(), "020");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Launcher, SaysWhenTheSwitchesCannotBeWritten) {
    QDir{}.mkpath(sandbox.path("program/preferences.ini"));
    EXPECT_NE(runAndLeave(), 0);
    EXPECT_THAT(messages, ElementsAre("Suspender"));
}

TEST_F(Launcher, TheRealProgramAsksForItsPage) {
    QTcpServer site;
    ASSERT_TRUE(site.listen(QHostAddress::LocalHost));
    setSetting("Launcher", "Site", QString{"http://127.0.0.1:%1"}.arg(site.serverPort()));
    const QString program = sandbox.path("program/menu_quilmet");
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/menu_quilmet", program));

    QProcess launcher;
    launcher.start("env", {"HOME=" + sandbox.path("user"), "TMPDIR=" + sandbox.path("user"), program});
    // A program that ends is seen at once, not after the whole wait.
    const auto waitFor = [&](const std::function<bool()>& done) {
        std::ignore =
            QTest::qWaitFor([&] { return done() || launcher.state() == QProcess::NotRunning; }, 120'000);
        return done();
    };
    const auto why = [&] {
        return QString{"the program %1, exit code %2: %3"}
            .arg(launcher.state() == QProcess::NotRunning ? "ended" : "kept silent")
            .arg(launcher.exitCode())
            .arg(launcher.readAllStandardError())
            .toStdString();
    };
    ASSERT_TRUE(waitFor([&] { return site.hasPendingConnections(); })) << why();
    QTcpSocket* browser = site.nextPendingConnection();
    ASSERT_TRUE(waitFor([&] { return browser->canReadLine(); })) << why();
    EXPECT_EQ(browser->readLine(), "GET /menu_anuncio.php HTTP/1.1\r\n");
    launcher.kill();
    launcher.waitForFinished();
}

} // namespace
} // namespace varenso
