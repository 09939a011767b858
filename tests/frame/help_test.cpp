/*
 * Tests the help system, the quick-access tree, the about box and the update check in the real
 * frame. Help signs in the first operator and opens the frame when a command is first needed;
 * QuickAccess swaps the menu's commands for ones that only note their names, so tree clicks can be
 * checked without opening windows. The tests compare what the guide shows for the window in front,
 * then feed garbled files, refused addresses and local FTP servers to the parts that read from
 * outside.
 */
#include "app/commands.h"
#include "base/folders.h"
#include "base/ini_file.h"
#include "base/text_file.h"
#include "base/version.h"
#include "core/tables/agency.h"
#include "frame/help/guide.h"
#include "frame/help/help.h"
#include "frame/menu.h"
#include "support/outside.h"
#include "support/servers.h"
#include "support/window_test.h"

#include <QListWidget>
#include <QMenu>
#include <QTextBrowser>
#include <QTreeWidget>

namespace varenso {
namespace {

bool holds(const QString& text, const QString& part) {
    return text.contains(part);
}

struct Help : WindowTest {
    Help() {
        area.hide();
        ensureFirstOperator(store);
        session.user = operators(store).front();
        attachHelp(session);
    }
    // Ends the open activities while the frame, a member, still exists.
    ~Help() override {
        session.halt();
        clerk.settle();
    }

    void openFrame(CommandTable commands = commandTable()) {
        // Built here and not with the fixture, so that the operator is already set and a test can
        // choose its own command table.
        frame.emplace(session, std::move(commands));
        frame->show();
        frame->activateWindow();
        clerk.settle();
    }
    Clerk& command(const QString& name) {
        // Opens the frame with the full command table on first use; a test that wants another
        // table has to call openFrame before this.
        if (!frame)
            openFrame();
        frame->start(name);
        return clerk.settle();
    }
    template <class W>
    W& shown() const {
        // Takes the first child of this type in the window in front. There is no check for null,
        // so the caller must have the right window open.
        return *clerk.window().widget().findChild<W*>();
    }
    // Asking for QTextEdit also finds a QTextBrowser, which derives from it.
    QString page() const { return shown<QTextEdit>().toPlainText(); }

    std::optional<Frame> frame;
};

/// A frame whose menu commands only note that they were started.
struct QuickAccess : Help {
    QuickAccess() {
        CommandTable commands = commandTable();
        // The real MenuPrincipal stays, because the tree is opened from its window. The menu's
        // other commands are bound again below as recorders.
        std::erase_if(commands, [](const Command& command) { return command.name != "MenuPrincipal"; });
        for (const MenuItem& item : mainMenu())
            if (item.command)
                commands.emplace_back(item.command, [this, &item](Activity&) -> Task<> {
                    started << item.command;
                    co_return;
                });
        openFrame(commands);
    }

    Clerk& openTree() { return command("MenuPrincipal").press("Menu Vertical de Acesso"); }
    // Without a text this returns all rows from top to bottom, at whatever depth; with one, those
    // that begin with it.
    QList<QTreeWidgetItem*> rows(const QString& text = {}) const {
        return shown<QTreeWidget>().findItems(text, Qt::MatchStartsWith | Qt::MatchRecursive);
    }
    Clerk& doubleClick(QTreeWidgetItem* row) {
        // Sent as a signal, so the row does not have to be scrolled into view or opened first.
        Q_EMIT row->treeWidget()->itemDoubleClicked(row, 0);
        return clerk.settle();
    }

    QStringList started;
    IniFile ini{".\\varenso.INI"};
};

TEST_F(QuickAccess, EachWindowOpensOnceAndTheReminderCanBeSwitchedOff) {
    const OpenedByDesktop opened;
    setSetting("Launcher", "Videos", "https://videos.example/aulas");
    command("MenuPrincipal").press("Vídeos aula").press("Manual do Sistema");
    EXPECT_THAT(opened.all(), testing::ElementsAre("https://videos.example/aulas"));
    EXPECT_THAT(started, testing::ElementsAre("HelpIndex"));

    // The reminder comes up in front of the tree, and Escape does not dismiss it.
    EXPECT_EQ(openTree().key(Qt::Key_Escape).procedure(), "Lembrete");
    clerk.press("Saída");
    EXPECT_EQ(ini.text("Lembrete", "Lembrete"), "0");
    // The tree is still open, so asking again brings it forward without a second reminder. Two
    // windows remain: the main menu's and the tree's.
    EXPECT_EQ(openTree().procedure(), "Acesso_rapido");
    EXPECT_EQ(session.windows().size(), 2U);

    // An unusual width, to be found again after the tree has been closed and opened twice.
    shown<QTreeWidget>().setColumnWidth(0, 333);
    clerk.press("Saída");
    // The tree was really closed this time, so the reminder returns, as it was not ticked before.
    // The tick takes effect at the next opening.
    openTree()
        .tick("Não mostra este lembrete outra vez")
        .press("Saída")
        .switchTo("Acesso_rapido")
        .press("Saída");
    EXPECT_EQ(openTree().procedure(), "Acesso_rapido");
    EXPECT_EQ(shown<QTreeWidget>().columnWidth(0), 333);
}

TEST_F(QuickAccess, LeavesStartWhatTheMenuStartsAndRowsOpenOneLevelAtATime) {
    openTree().press("Saída").switchTo("Acesso_rapido");
    ASSERT_EQ(rows().size(), 126);
    EXPECT_EQ(std::ranges::count_if(rows(), &QTreeWidgetItem::isExpanded), 1);
    // The row under the top one is closed and opened again by keys. Its own children must stay
    // closed, as the checks below show.
    clerk.press("+").key(Qt::Key_Down).key(Qt::CTRL | Qt::Key_Left).key(Qt::CTRL | Qt::Key_Right);
    EXPECT_TRUE(rows("A-Dados").front()->isExpanded());
    EXPECT_FALSE(rows("1-Varenso").front()->isExpanded());

    // Positions count rows in tree order, so adding a row shifts them. Ten rows are clicked and
    // seven commands noted: a row without a command starts nothing.
    for (const int row : {0, 2, 19, 29, 40, 41, 60, 72, 105, 125})
        doubleClick(rows().at(row));
    EXPECT_THAT(started, testing::ElementsAre("Pesquisa_usuarios", "BloquetesPlano", "BalancetePorEmail",
                                              "BalancetePorEmailAdi", "PesquisaLocadores",
                                              "MenuTheme:XPLunaBlue", "RangCleanAudit"));
}

TEST_F(Help, EveryLeafOfTheTreeIsBoundAndNoTextIsCut) {
    command("MenuPrincipal").press("Menu Vertical de Acesso").press("Saída").switchTo("Acesso_rapido");
    auto& tree = shown<QTreeWidget>();
    const auto all = tree.findItems({}, Qt::MatchStartsWith | Qt::MatchRecursive);
    // A row under a closed parent has no rectangle to measure, so the whole tree is opened first.
    tree.expandAll();
    for (QTreeWidgetItem* row : all) {
        const QString name = row->data(0, Qt::UserRole).toString();
        if (row->childCount() == 0 && !name.isEmpty())
            EXPECT_TRUE(frame->has(name)) << name.toStdString();
        const QRect shows = tree.visualItemRect(row);
        // The left edge already includes the indentation of the row's depth. A row that starts at
        // 40 with a text 200 wide needs a column of at least 264.
        EXPECT_LE(shows.left() + tree.fontMetrics().horizontalAdvance(row->text(0)) + 24, tree.columnWidth(0))
            << row->text(0).toStdString();
    }
}

TEST_F(QuickAccess, TheTreeGivesNoRightThatTheMenuDenies) {
    Supervision supervision{store, session.user.number};
    session.user = supervision.add({.login = "ANA", .name = "Ana"});
    supervision.setRights(session.user.number, mainArea, MayOpen);
    // The tree has a rights area of its own. With 0 there it does not open at all, whatever the
    // main area allows.
    supervision.setRights(session.user.number, "Acesso_rapido", 0);
    openTree().answer("permissão");

    supervision.setRights(session.user.number, "Acesso_rapido", MayOpen);
    openTree().press("Saída").switchTo("Acesso_rapido");
    const auto all = rows();
    // With the tree allowed, each row above "D-Outras" that holds a command must still be refused
    // by the main area's rights.
    for (QTreeWidgetItem* row : all.first(all.indexOf(rows("D-Outras").front())))
        if (!row->data(0, Qt::UserRole).toString().isEmpty())
            doubleClick(row).answer("permissão");
    EXPECT_THAT(started, testing::IsEmpty());
}

TEST_F(Help, TheButtonExplainsTheWindowARightClickTheFieldAndF1TheTask) {
    store.insert(Usuario{.usuarioendereco = "Av. B, 1"});
    command("PesquisaImoveis").press("F2 Inclui").press("Ajuda");
    EXPECT_PRED2(holds, page(), "A Prioridade separa os boletos");
    clerk.key(Qt::Key_Escape);

    for (const auto& [prompt, tip] :
         {std::pair{"Ocupação", "só é gerada"}, {"Dia da Cobrança", "Dia em que"}}) {
        clerk.focus(prompt);
        // A right click made by hand and sent to the field in focus: the first point is inside the
        // widget, the second on the screen.
        QContextMenuEvent click{QContextMenuEvent::Mouse, {2, 2}, {300, 300}};
        QApplication::sendEvent(QApplication::focusWidget(), &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        // The help entry comes last in the field's menu, after the usual editing ones.
        menu->actions().back()->trigger();
        menu->close();
        clerk.settle();
        EXPECT_PRED2(holds, page(), tip);
        clerk.closeWindow();
    }

    clerk.key(Qt::Key_F1);
    EXPECT_EQ(shown<QListWidget>().currentItem()->text(), "Cadastros");
    EXPECT_PRED2(holds, page(), "A-Dados › 1-Varenso › 1-Cadastros Básicos › 2-Imóveis");
    // Two different windows lead to one topic, which lists both of their commands.
    for (const char* window : {"Temas", "Fontes"}) {
        command(window).key(Qt::Key_F1);
        EXPECT_EQ(shown<QListWidget>().currentItem()->text(), "A aparência das telas") << window;
        clerk.switchTo(window).closeWindow();
    }
    command("HelpSearch").type("MODELO locacao");
    EXPECT_PRED2(holds, page(), "#NOME_DO_FIADOR#");
    // The lookup, its form and one guide: F1 and the search used the same help window throughout.
    EXPECT_EQ(session.windows().size(), 3U);
}

TEST_F(Help, TheSystemHelpButtonPressesF1ForTheWindowInFront) {
    openFrame();
    const auto press = [&] {
        // Triggers the toolbar action and returns the title of the topic then selected in the
        // guide.
        frame->action("HelpKey")->trigger();
        return clerk.settle()
            .switchTo("Ajuda")
            .window()
            .widget()
            .findChild<QListWidget*>()
            ->currentItem()
            ->text();
    };
    EXPECT_EQ(press(), readGuide().front().title) << "with no window, the contents";
    clerk.closeWindow();
    const std::vector<Topic> guide = readGuide();
    const auto banks = std::ranges::find_if(
        guide, [](const Topic& topic) { return topic.commands.contains("PesquisaBancos"); });
    // Were this the first topic, the checks below could not tell it from the contents.
    ASSERT_NE(banks, guide.begin());
    command("PesquisaBancos");
    EXPECT_EQ(press(), banks->title);
    // The guide itself is in front at the second press, so the selection goes back to the first
    // topic, in the same window.
    EXPECT_EQ(press(), guide.front().title) << "in the guide itself, its contents";
    EXPECT_EQ(session.windows().size(), 2U);
}

TEST_F(Help, ALockedScreenOffersTheGuideButNotTheNotes) {
    // Ctrl+F12 would open the notes, but the lock stays in front. F1 is let through, and closing
    // the guide leads back to the lock, not to the program.
    EXPECT_EQ(command("LockScreen").key(Qt::CTRL | Qt::Key_F12).procedure(), "LockScreen");
    EXPECT_EQ(clerk.key(Qt::Key_F1).procedure(), "Ajuda");
    EXPECT_EQ(clerk.press("Saída").procedure(), "LockScreen");
}

TEST_F(Help, TheGuideNamesOnlyCommandsAndTopicsThatExist) {
    const std::vector<Topic> topics = readGuide();
    for (const Topic& topic : topics) {
        // Double braces are placeholders to be filled on reading, so one that remains names a
        // command the menu does not have.
        EXPECT_FALSE(topic.html.contains("{{")) << topic.name.toStdString();
        // Each inner link must lead to the name of a topic that was read.
        for (const auto& link : QRegularExpression{R"(href="#(\w+))"}.globalMatch(topic.html))
            EXPECT_NE(std::ranges::find(topics, link.captured(1), &Topic::name), topics.end());
    }
}

TEST_F(Help, GarbledFilesHarmNothing) {
    for (const char* name : {"varensos.tip", "Ajuda/guia.html"})
        writeFile(programFile(name), QByteArray{"\xff\0[<h1 =\x01", 9});
    command("Gera_cobranca").press("Ajuda");
    // Without usable tips the window's help is down to its title, and the command carries on.
    EXPECT_EQ(page(), QString{"Gera COBRANÇA"});
    // F1 tells that the help file cannot be used and leaves the command's window in front.
    clerk.closeWindow().key(Qt::Key_F1).answer("arquivo de ajuda");
    EXPECT_EQ(clerk.procedure(), "Gera_cobranca");
}

TEST_F(Help, TheAboutPageIsWrittenAnew) {
    // An old page is put in place first, to show that opening the window replaces it.
    writeFile(programFile("sobreosistema.html"), "antiga\r\n");
    command("SobreOSistema");
    EXPECT_PRED2(holds, page(), "Versão: " + version::text());
    const auto labels = clerk.window().widget().findChildren<QLabel*>();
    const auto loading = std::ranges::find(labels, "Carregando o formulário. Aguarde...", &QLabel::text);
    ASSERT_NE(loading, labels.end());
    EXPECT_FALSE((*loading)->isVisible()) << "the page has loaded";
    // Found by object name here, unlike the loading label above, which is found by its text.
    EXPECT_TRUE(clerk.window().widget().findChild<QLabel*>("?LOC:MENSAGEM"));
    EXPECT_FALSE(page().contains("Suporte")) << "no support is set";
    EXPECT_EQ(readLines("sobreosistema.html").size(), 1);
    setSetting("Author", "Support", "ajuda@kvt.example");
    // The page is written again from the settings on this button, which is how the support address
    // gets in while the window stays open.
    clerk.press("Atualizar");
    EXPECT_PRED2(holds, page(), "Suporte: ajuda@kvt.example");
    clerk.press("Sair");
    EXPECT_FALSE(IniFile{R"(.\varenso.INI)"}.sections().contains("SobreOSistema"))
        << "it always opens centred";
}

TEST_F(Help, TheAboutBoxShowsOnlyItsOwnPageAndSendsWebAddressesToTheBrowser) {
    const OpenedByDesktop opened;
    // A real page in the program's folder, so its refusal below is not just a file that could not
    // be found.
    writeLines("outra.html", {"<html><title>Outra</title>Locação</html>"});
    const QString settings = programFile("Settings.ini");
    command("SobreOSistema");
    const QString ownPage = page();

    // The list mixes plain file names, full paths, other schemes, and web schemes without a host,
    // which could be resolved as relative paths to local files.
    for (const QString& address :
         {QString{"Settings.ini"}, settings, "file://" + settings, QString{"outra.html"},
          QString{"smb://servidor/c$"}, QString{"javascript:alert(1)"}, QString{"https:../../Settings.ini"},
          QString{R"(http:..\..\Settings.ini)"}, QString{"https:../../../../../../../../etc/passwd"}}) {
        // The refusal quotes the address just as typed, and the page that was showing stays.
        clerk.fill("?LOC:URL", address).press("Ir").answer("foi recusado:\n" + address);
        EXPECT_EQ(page(), ownPage) << address.toStdString();
    }
    clerk.fill("?LOC:URL", "www.varenso.example/novidades").press("Ir");
    clerk.fill("?LOC:URL", "sobreosistema.html").press("Ir");
    EXPECT_EQ(clerk.title(), "Sobre o Sistema");

    // The page's own links are held to the same rule.
    auto& browser = shown<QTextBrowser>();
    for (const char* link : {"Settings.ini", "file:///etc/passwd", "https://www.varenso.example/"}) {
        Q_EMIT browser.anchorClicked(QUrl{link});
        clerk.settle();
        // A relative link is resolved against the page's own location first, so both refused ones
        // are quoted as file addresses.
        if (!QString{link}.startsWith("https"))
            clerk.answer("foi recusado:\nfile:///");
    }
    EXPECT_EQ(page(), ownPage);
    // The complete list of what reached the desktop: the two web addresses and none of the refused
    // ones.
    EXPECT_THAT(opened.all(),
                testing::ElementsAre("http://www.varenso.example/novidades", "https://www.varenso.example/"));
}

TEST_F(Help, TheUpdateCheckSpeaksOnlyWhenItLearnsAVersion) {
    EXPECT_EQ(command("VerificaVersao").procedure(), "") << "no server is set";
    const FtpServer server;
    checkUpdatesAt(server);
    setSetting("Launcher", "Site", "www.varenso.example");
    // Publishes a version file on the first server and runs the check, so each call below differs
    // in the file's contents alone.
    const auto check = [&](const QString& file) -> Clerk& {
        server.publish("public_html/KVT/VERSOES.INI", file.toLatin1());
        return command("VerificaVersao");
    };

    // The blanks around the number are trimmed before it is compared with the running version.
    check("[09]\r\nver=  " + version::text() + " \r\n").answer("Sua versão já é a mais recente.");
    // A file without the ver key teaches nothing, so the check ends without a window.
    EXPECT_EQ(check("[09]\r\noutra=1\r\n").procedure(), "");
    check("[09]\r\nver=001\r\n").answer("Nova versão.......: 001\n\nSaia do programa e entre no site \"www.");
    setSetting("Updates", "Password", "errada");
    // The login now fails, while the copy from the step before still names version 001. Reading
    // that one would bring up its message again.
    EXPECT_EQ(command("VerificaVersao").procedure(), "") << "the file fetched before is not read";

    // This server offers no TLS, although it holds a newer version that would be reported if the
    // file were fetched.
    const FtpServer withoutTls{false};
    withoutTls.publish("public_html/KVT/VERSOES.INI", "[09]\r\nver=002\r\n");
    checkUpdatesAt(withoutTls);
    EXPECT_EQ(command("VerificaVersao").procedure(), "");
    // The check gives up before logging in, so the password does not travel unencrypted.
    EXPECT_THAT(withoutTls.commands(), testing::Not(testing::Contains("PASS")));
}

} // namespace
} // namespace varenso
