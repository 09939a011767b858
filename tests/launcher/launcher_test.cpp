/*
 * Drives the launcher in three ways: its window clicked directly, a whole run of runLauncher left
 * by a timer, and a copy of the built program in a process of its own. A second fixture serves a
 * page of links on loopback and clicks through them in the browser widget. In both fixtures the
 * sandbox holds the files and settings, and `opened` collects what was handed to the desktop.
 * Settings and files are put in place before the window or program that reads them is made.
 */
#include "base/ini_file.h"
#include "launcher/launcher.h"
#include "launcher/web_view.h"
#include "support/outside.h"
#include "support/sandbox.h"

#include <QMessageBox>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

namespace varenso {
namespace {

using testing::ElementsAre;

// Clicks the first button with exactly this text, leaving out spaces around it. A missing button
// is recorded as a failure, but the calling test goes on.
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
        // runLauncher holds the thread until the launcher is left, so the clicks have to come from
        // a timer that its event loop fires. Message boxes are looked for first, because they have
        // no exit button to press.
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

    // Declared first, so it is set up before the other members and taken down after them.
    Sandbox sandbox;
    OpenedByDesktop opened;
    QStringList messages;
};

TEST_F(Launcher, OpensWithNothingSetOrInstalled) {
    // With no site set, no page should be asked for. The plain widget lets the window carry on
    // after the failure is recorded.
    QUICKWINDOW window{[](const QUrl&) {
        ADD_FAILURE() << "there is no page to show";
        return new QWidget;
    }};
    window.show();
    pressAllButExit(window);

    EXPECT_EQ(window.windowTitle(), "Quilmet - Kvt");
    // The seven that pressAllButExit clicks, and the exit button.
    EXPECT_EQ(window.findChildren<QPushButton*>().size(), 8);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(opened.all().isEmpty());
}

TEST_F(Launcher, EachButtonStartsOrOpensItsOwn) {
    setSetting("Launcher", "Site", "https://example.org/");
    setSetting("Launcher", "Videos", "videos.example.org/aulas");
    const RecordingProgram sibling{sandbox.path("program/quilmet")};
    // Empty files will do, as the test compares the paths handed over and not what is in them.
    for (const char* name : {"program/quilmets.chm", "program/OPINIAO.TXT", "program/Info.txt"})
        writeFile(sandbox.path(name), "");
    QUICKWINDOW window;
    window.show();

    pressAllButExit(window);
    // The second press of this button, after the one in pressAllButExit, hence the two runs
    // expected below.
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
    // With no file beforehand, each of the three switches is written as 1.
    EXPECT_EQ(switches(), "111");

    writeFile(preferences.path(), "[0]\r\nMessageHook=0\r\nStopHook=2\r\nHaltHook=sim\r\n");
    EXPECT_EQ(runAndLeave(), 0);
    // The numbers 0 and 2 are kept as they were, while "sim", which is no number, comes back as 0.
    EXPECT_EQ(switches(), "020");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Launcher, SaysWhenTheSwitchesCannotBeWritten) {
    // A folder with the file's name makes the file impossible to open for writing.
    QDir{}.mkpath(sandbox.path("program/preferences.ini"));
    EXPECT_NE(runAndLeave(), 0);
    EXPECT_THAT(messages, ElementsAre("Suspender"));
}

TEST_F(Launcher, TheRealProgramAsksForItsPage) {
    QTcpServer site;
    ASSERT_TRUE(site.listen(QHostAddress::LocalHost));
    // Set after listen, because the system picks the port and it is not known before.
    setSetting("Launcher", "Site", QString{"http://127.0.0.1:%1"}.arg(site.serverPort()));
    const QString program = sandbox.path("program/menu_quilmet");
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/menu_quilmet", program));

    QProcess launcher;
    // `env` changes the two folders for the launched program alone; this process keeps its own.
    launcher.start("env", {"HOME=" + sandbox.path("user"), "TMPDIR=" + sandbox.path("user"), program});
    // A program that ends is seen at once, not after the whole wait.
    const auto waitFor = [&](const std::function<bool()>& done) {
        std::ignore =
            QTest::qWaitFor([&] { return done() || launcher.state() == QProcess::NotRunning; }, 120'000);
        // Asked again, because the wait also ends when the program does or the time runs out.
        return done();
    };
    // Called just when an assertion fails, as it empties the program's error output.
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
    // The request is left unanswered and the program would stay open, so it is killed, and waited
    // for before the sandbox goes.
    launcher.kill();
    launcher.waitForFinished();
}

/// A site on loopback whose every page is the same column of links, one below the other. A click on a link
/// puts its row number in the page's title.
class LinkSite {
public:
    static constexpr int rowHeight = 30;

    explicit LinkSite(const QStringList& links) {
        if (!server_.listen(QHostAddress::LocalHost))
            throw std::runtime_error{"no port for the site"};
        QString page = "<html><body style='margin:0'>";
        for (int row = 0; row < links.size(); ++row) {
            const QString& link = links[row];
            const QString place = QString{"position:absolute;left:0;top:%1px;width:100%;height:%2px;border:0"}
                                      .arg(row * rowHeight)
                                      .arg(rowHeight);
            // All the values go into one arg call, which does not look for markers in what it has
            // inserted. In a chain of calls, the "%3" of a link with "%3F" would be taken for a
            // marker. On an unframed page `parent` is the page itself, so one handler serves both
            // kinds of link.
            const QString anchor = QString{R"(<a href="%1" %2 onclick="parent.document.title='%3'" )"
                                           R"(style="%4">%1</a>)"}
                                       .arg(QString{link}.remove(QRegularExpression{"^[>^]"}).toHtmlEscaped(),
                                            link.startsWith('>') ? "target=_blank" : "", QString::number(row),
                                            link.startsWith('^') ? "display:block;height:100%" : place);
            // A framed link sits in the srcdoc attribute, so the whole anchor is escaped once more
            // on top of its own escaping. The frame takes the row's place and the link fills the
            // frame.
            page += link.startsWith('^') ? QString{R"(<iframe style="%1" srcdoc="%2"></iframe>)"}.arg(
                                               place, "<body style='margin:0'>" + anchor.toHtmlEscaped())
                                         : anchor;
        }
        page_ = (page + "</body></html>").toUtf8();
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* browser = server_.nextPendingConnection())
                QObject::connect(browser, &QTcpSocket::readyRead, browser, [this, browser] {
                    // The request is not looked at: any path gets the same page. No length is
                    // sent, so closing the connection is what marks the end of the page.
                    browser->write("HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n" +
                                   page_);
                    browser->disconnectFromHost();
                });
        });
    }

    QString address(const QString& path = "/") const {
        return QString{"http://127.0.0.1:%1%2"}.arg(server_.serverPort()).arg(path);
    }

private:
    QTcpServer server_;
    QByteArray page_;
};

struct LauncherPage : testing::Test {
    // The members are built before this body runs, so the sandbox is already in place when the web
    // engine is prepared.
    LauncherPage() { prepareWebEngine(); }

    Sandbox sandbox;
    OpenedByDesktop opened;
};

TEST_F(LauncherPage, HandsTheDesktopOnlyWebPagesAndPlainMails) {
    // A ">" opens the link in a new window, a "^" puts it in a frame of the page.
    const QStringList links{"smb://servidor/c$",
                            "^ssh://servidor/quadro",
                            "ssh://root@servidor",
                            "file:///etc/passwd",
                            "mailto:ana@kvt.example?attach=/etc/passwd",
                            "mailto:ana@kvt.example?subject=Oi&cc=bia@kvt.example",
                            "javascript:window.open('smb://servidor/c$');location='ssh://servidor';void 0",
                            "data:text/html,<b>x</b>",
                            ">smb://servidor/d$",
                            ">file:///etc/shadow",
                            ">https://www.kvt.example/novidades",
                            "mailto:ana@kvt.example?subject=Ol%C3%A1&body=Tudo%20bem",
                            "mailto:bia@kvt.example%3Fattach=/etc/passwd",
                            "/segunda"};
    LinkSite site{links};
    std::unique_ptr<QWidget> browser{newBrowser(QUrl{site.address()})};
    auto* view = qobject_cast<QWebEngineView*>(browser.get());
    ASSERT_TRUE(view);
    std::optional<bool> loaded;
    QObject::connect(view, &QWebEngineView::loadFinished, [&](bool ok) { loaded = ok; });
    // All rows must be in view to be clicked: 14 links make 14 * 30 + 20 = 440 pixels, and the
    // middle of the last row is at 405.
    view->resize(600, static_cast<int>(links.size()) * LinkSite::rowHeight + 20);
    view->show();
    // A page that fails to load ends the wait at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.has_value(); }, 120'000));
    ASSERT_TRUE(*loaded);

    const auto click = [&](qsizetype row) {
        // The web page's input goes to the view's focus proxy, not to the view. Row 2 is clicked
        // at y = 2 * 30 + 15 = 75.
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {},
                          {300, static_cast<int>(row) * LinkSite::rowHeight + LinkSite::rowHeight / 2});
        // The title proves that the click reached its link, even one that is refused, and keeps
        // the next click from overtaking it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->title() == QString::number(row); }, 30'000))
            << links[row].toStdString();
    };
    // The last link is left for later, since it leads the view away from this page.
    for (qsizetype row = 0; row < links.size() - 1; ++row)
        click(row);
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened.all().size() >= 3; }, 30'000));
    EXPECT_EQ(view->url(), QUrl{site.address()}) << "no link but a web page's is followed";

    click(links.size() - 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->url() == QUrl{site.address("/segunda")}; }, 30'000));
    // Compared at the end, so that a refused link handed over late would show as well. Of the
    // mails, the one with "attach" and the one with "cc" are missing, and the one with "%3Fattach"
    // arrives cut down to its address.
    EXPECT_THAT(opened.all(),
                ElementsAre("https://www.kvt.example/novidades",
                            "mailto:ana@kvt.example?subject=Olá&body=Tudo bem", "mailto:bia@kvt.example"));
}

} // namespace
} // namespace varenso
