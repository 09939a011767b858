/*
 * Tests the main frame: which commands it offers, who may start them, and whether each road to a
 * command ends in a working window. The first tests use small command tables or a single lookup to
 * check rights, menu paths and outside programs. Walk then sets up the real command table on a
 * sample agency, and its tests trigger the named actions and the tree's leaves one after another,
 * with outcome judging what came up. Ending the activities between steps keeps one command from
 * disturbing the next.
 */
#include "app/commands.h"
#include "base/clock.h"
#include "billing/rules/atualiza_saldos.h"
#include "core/tables/financial.h"
#include "core/tables/properties.h"
#include "frame/frame.h"
#include "frame/help/guide.h"
#include "frame/help/help.h"
#include "frame/menu.h"
#include "registers/windows/pesquisa_indices.h"
#include "sample/sample_agency.h"
#include "support/outside.h"
#include "support/window_test.h"
#include "ui/kit/message_window.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>

namespace varenso {

using FrameTest = WindowTest;

TEST_F(FrameTest, EveryRoadToACommandChecksTheMenuRights) {
    // Rights are given by an operator, so the first one must exist before Supervision can act in
    // that person's name and add Ana.
    ensureFirstOperator(store);
    Supervision supervision{store, operators(store).front().number};
    session.user = supervision.add({.login = "ANA", .name = "Ana"});
    QStringList started;
    CommandTable commands;
    for (const char* name : {"Gera_cobranca", "PesquisaLocadores", "ExclusaoLancamentos", "Troca_senha"})
        commands.emplace_back(name, [&started, name](Activity&) -> Task<> {
            started << name;
            co_return;
        });
    Frame frame{session, commands};
    frame.show();
    // A menu item whose command has no entry in the table is there but cannot be chosen.
    EXPECT_FALSE(frame.action("PesquisaImoveis")->isEnabled()) << "it is not in this table";

    // Taken away while the frame is open. The landlords can still be reached through the reports.
    supervision.setRights(session.user.number, mainArea, MayOpen | unsigned{Relatorios});
    for (const char* refused : {"Gera_cobranca", "ExclusaoLancamentos"}) {
        frame.start(refused);
        clerk.settle().answer("permissão");
    }
    frame.start("PesquisaLocadores");
    frame.start("Troca_senha");
    // The list holds just the two permitted starts, in their order; the refused ones did not run
    // at all.
    EXPECT_THAT(started, testing::ElementsAre("PesquisaLocadores", "Troca_senha"));
    // The first menu lost its group and is greyed as a whole, while the third, the reports, stays
    // open.
    EXPECT_FALSE(frame.menuBar()->actions().at(0)->isEnabled());
    EXPECT_TRUE(frame.menuBar()->actions().at(2)->isEnabled());
}

TEST_F(FrameTest, ARegistersLookupEditsOnlyForWhomTheMenusOpenItAndRereadsTheRightsOnComingBack) {
    ensureFirstOperator(store);
    Supervision supervision{store, operators(store).front().number};
    session.user = supervision.add({.login = "ANA", .name = "Ana"});
    // Ana may open the reports but not the registers' group, so the lookup opens for her without
    // its editing buttons.
    supervision.setRights(session.user.number, mainArea, MayOpen | unsigned{Relatorios});
    {
        Transaction transaction{store};
        store.insert(Indice{.datadoindice = Date(1, 1, 2026), .tipoindice = "IGP", .sequencia = 1});
        transaction.commit();
    }
    // No commands are needed, as the clerk starts the lookup directly.
    Frame frame{session, {}};
    frame.show();
    std::optional<Indice> chosen;
    // The result is assigned when the lookup ends, so chosen stays empty until a row is picked.
    clerk.start([&](Activity& activity) -> Task<> { chosen = co_await PesquisaIndices(activity, Indice{}); });
    for (const char* button : {"F2 Inclui", "F4 Altera", "F6 Exclui"})
        EXPECT_FALSE(clerk.isEnabled(button)) << button;

    // Given the registers' group while the lookup stands behind another window.
    Window& lookup = clerk.window();
    clerk.start([](Activity& activity) -> Task<> { co_await MessageWindow(activity, {.text = "Outra"}); });
    supervision.setRights(session.user.number, mainArea, MayOpen | unsigned{Dados});
    clerk.press("Ok");
    // Coming back to the front is what makes the lookup read the rights again; the change in the
    // store alone does not reach an open window.
    lookup.activate();
    EXPECT_TRUE(clerk.settle().isEnabled("F2 Inclui"));

    // The same trip in the other direction: the group is taken away, and the buttons must go off
    // again.
    supervision.setRights(session.user.number, mainArea, MayOpen);
    clerk.start([](Activity& activity) -> Task<> { co_await MessageWindow(activity, {.text = "Outra"}); });
    clerk.press("Ok");
    lookup.activate();
    EXPECT_FALSE(clerk.settle().isEnabled("F4 Altera"));
    // Picking a row needs no right to edit, so F5 still returns the index to the caller.
    clerk.key(Qt::Key_F5);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->tipoindice, "IGP");
}

TEST_F(FrameTest, EveryBoundCommandHasItsPlaceInTheFrame) {
    const Frame frame{session, commandTable()};
    // A command that is bound in the table but put in no menu or toolbar has no action and fails
    // here by name.
    for (const Command& command : commandTable())
        EXPECT_TRUE(frame.action(command.name)) << command.name.toStdString();
}

TEST_F(FrameTest, TheClosedMonthRefusalNamesTheRealMenuItem) {
    QStringList way;
    for (const MenuItem& item : mainMenu()) {
        if (!item.text)
            continue;
        // Cuts the path back to the item's parent before adding the item. With A, B, C collected,
        // an item at depth 1 leaves A and becomes A, itself.
        way.resize(item.depth);
        way << QString{item.text}.remove(u'&');
        // Stops with the path of this item still in the list. Wrapping the name in a QString
        // compares the letters and not two addresses.
        if (item.command == QString{"Fechamento_mes"})
            break;
    }
    // The refusal text uses a constant path, so moving or renaming the menu item without changing
    // the constant fails here.
    EXPECT_EQ(way.join(" -> "), caminhoDoFechamento);
}

TEST_F(FrameTest, AnOutsideProgramThatIsNotNamedOrCannotStartSaysSo) {
    Frame frame{session, commandTable()};
    frame.show();
    // The three cases are an empty setting, one of blanks, which counts as empty, and a path where
    // no program exists.
    const std::pair<QString, QString> cases[]{
        {"", "Nenhum programa está indicado na chave Agenda da seção [Programs] em Settings.ini."},
        {"   ", "Nenhum programa está indicado na chave Agenda"},
        {sandbox.path("nowhere/agenda"),
         "Não foi possível iniciar o programa \"" + sandbox.path("nowhere/agenda")},
    };
    for (const auto& [program, said] : cases) {
        // Set while the frame is open, so the program's path has to be read at each start.
        setSetting("Programs", "Agenda", program);
        frame.start("Agenda");
        EXPECT_THAT(clerk.settle().message().toStdString(), testing::HasSubstr(said.toStdString()))
            << program.toStdString();
        clerk.answer("Agenda");
    }
}

/// The real program on the sample agency, where each command is started by the road that a clerk takes to it.
struct Walk : FrameTest {
    // The members below, the frame among them, are built before this body runs. The frame
    // therefore exists before the operator is set, and is shown only after the data, the help and
    // the settings are ready.
    Walk() {
        writeSampleAgency(store);
        // A lease that ends soon, so that the button for those has something to show.
        Imovel ending = store.select<Imovel>().take(1).front();
        ending.fimcontrat = today() + 10;
        ending.ultimoadit = {};
        store.update(ending);
        ensureFirstOperator(store);
        session.user = operators(store).front();
        attachHelp(session);
        for (const char* key : {"Calculator", "Agenda"})
            setSetting("Programs", key, sandbox.path(key));
        // The Close command is counted here instead of ending the program in the middle of the
        // walk.
        frame.onCloseRequest = [this] { ++closeRequests; };
        frame.show();
        clerk.settle();
    }
    ~Walk() override {
        // The activities are ended here because the frame is still alive; members are destroyed
        // after this body.
        session.halt();
        clerk.settle();
    }

    /// What went wrong once the command has had its way: empty when a window of its own is in front, or when
    /// it does its job without one. Its help is opened on the way.
    QString outcome(const QString& command) {
        // Both are read before F1 is pressed, which puts another window in front.
        const QString message = clerk.message();
        const QString front = clerk.procedure();
        if (!message.isEmpty()) {
            // A message is a fault unless the command is listed with a piece of its text. A
            // command excused this way is not asked for its help.
            const auto said =
                std::ranges::find(expectedMessages, command, &std::pair<QString, QString>::first);
            return said != expectedMessages.end() && message.contains(said->second) ? QString{}
                                                                                    : "says " + message;
        }
        // An empty name or the access tree itself in front means that the command opened nothing
        // of its own, which is right just for the listed ones and the menu themes.
        if (front.isEmpty() || front == "Acesso_rapido")
            return windowless.contains(command) || command.startsWith("MenuTheme:") ? QString{}
                                                                                    : "opens nothing";
        const QString help = clerk.key(Qt::Key_F1).procedure();
        if (help != (command == "QbeConsulta" ? "QbeAjuda" : "Ajuda") || !clerk.message().isEmpty())
            return "F1 in " + front + " gives " + help + " " + clerk.message();
        // The Help commands choose their own place in the guide, so the topic is compared for the
        // others only.
        if (help == "Ajuda" && !command.startsWith("Help")) {
            const QString shown = clerk.window().widget().findChild<QListWidget*>()->currentItem()->text();
            if (shown != topicOf(command))
                return "F1 in " + front + " shows the topic " + shown;
        }
        return {};
    }

    /// The first topic of the guide that tells of a command.
    QString topicOf(const QString& command) const {
        const auto topic = std::ranges::find_if(guide, [&](const Topic& topic) {
            return topic.name == command || topic.commands.contains(command);
        });
        // The word "none" stands for a command that the guide does not mention, and the comparison
        // in outcome then reports a fault.
        return topic == guide.end() ? "none" : topic->title;
    }

    /// Those that need no window: the frame's own, the outside programs, the update check without a site, and
    /// the runs that rebuild the keys of the audit trail, which is empty here.
    const QStringList windowless{"Cut",
                                 "Copy",
                                 "Paste",
                                 "Tile",
                                 "Cascade",
                                 "ArrangeIcons",
                                 "Close",
                                 "VerificaVersao",
                                 "Calculadora",
                                 "Agenda",
                                 "ReprocessExposedKey",
                                 "ReprocessExposedKeyBck"};
    /// The sample agency has no mail account, and the chart of accounts goes straight to its report.
    const std::vector<std::pair<QString, QString>> expectedMessages{
        {"Envia_boletos_email", "7-Internet"},
        {"Envia_transf_bancaria", "4-Internet"},
        {"PlanoDeContas", "PREVISÃO"},
    };

    Frame frame{session, commandTable()};
    const std::vector<Topic> guide = readGuide();
    int closeRequests = 0;
    const RecordingProgram calculator{sandbox.path("Calculator")}, agenda{sandbox.path("Agenda")};
};

TEST_F(Walk, EveryMenuItemToolButtonAndTreeLeafOpensItsWindow) {
    // Faults are gathered and compared once at the end, so a single run names every road that
    // fails.
    QStringList faults;
    QSet<QString> menuLooks;
    QList<QAction*> roads;
    // An action that stands for a command carries the command's name as its object name; unnamed
    // ones are left out.
    for (QAction* action : frame.findChildren<QAction*>())
        if (!action->objectName().isEmpty())
            roads << action;
    // A floor on the count keeps the test from passing because the search found next to nothing.
    ASSERT_GT(roads.size(), 130);
    for (QAction* action : roads) {
        const QString command = action->objectName();
        if (!action->isEnabled()) {
            faults << command + ": disabled";
            continue;
        }
        action->trigger();
        clerk.settle();
        if (const QString wrong = outcome(command); !wrong.isEmpty())
            faults << command + ": " + wrong;
        if (command.startsWith("MenuTheme:"))
            menuLooks << frame.menuBar()->styleSheet();
        // Ends whatever the command opened, so that the next one starts with an empty frame.
        session.halt();
        clerk.settle();
    }
    // The walk triggers Close once, and each outside program is expected to have run once too.
    EXPECT_EQ(closeRequests, 1);
    // The set keeps distinct style sheets, so two themes that look the same would make it smaller
    // than 19.
    EXPECT_EQ(menuLooks.size(), 19) << "each menu style looks its own";
    EXPECT_EQ(calculator.runs(1).size(), 1);
    EXPECT_EQ(agenda.runs(1).size(), 1);

    frame.start("MenuPrincipal");
    clerk.settle().press("Menu Vertical de Acesso");
    // Held so that endOthers below can spare the tree while it ends what a leaf opened.
    Activity& tree = clerk.switchTo("Acesso_rapido").window().activity();
    QList<QTreeWidgetItem*> leaves;
    // An empty text matches every row, and the recursive flag goes below the top level. Rows that
    // hold no command name are headings or do nothing.
    for (QTreeWidgetItem* row : clerk.window().widget().findChild<QTreeWidget*>()->findItems(
             {}, Qt::MatchStartsWith | Qt::MatchRecursive))
        if (!row->data(0, Qt::UserRole).toString().isEmpty())
            leaves << row;
    ASSERT_GT(leaves.size(), 90);
    for (QTreeWidgetItem* leaf : leaves) {
        const QString command = leaf->data(0, Qt::UserRole).toString();
        Q_EMIT leaf->treeWidget()->itemDoubleClicked(leaf, 0);
        clerk.settle();
        if (const QString wrong = outcome(command); !wrong.isEmpty())
            faults << "tree " + command + ": " + wrong;
        // The tree must outlive the loop, because the collected leaves are pointers to its rows.
        session.endOthers(tree);
        clerk.settle().switchTo("Acesso_rapido");
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(Walk, TheEditAndWindowMenusActOnWhatIsInFront) {
    frame.start("PesquisaLocadores");
    clerk.settle().press("F2 Inclui").fill("Nome do locador", "Ana Souza").focus("Nome do locador");
    // Looked up anew at each call, since the focus moves between the fields. It is null when
    // something other than a line edit has the focus.
    const auto entry = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
    entry()->selectAll();
    frame.action("Copy")->trigger();
    // Pasting into a different field shows that the text travelled through the clipboard.
    clerk.focus("E-mail");
    frame.action("Paste")->trigger();
    EXPECT_EQ(entry()->text(), "Ana Souza");
    entry()->selectAll();
    frame.action("Cut")->trigger();
    EXPECT_EQ(entry()->text(), "");

    QMdiArea& area = frame.area();
    const auto windows = area.subWindowList();
    // The lookup and the form that it opened.
    ASSERT_EQ(windows.size(), 2);
    frame.action("Tile")->trigger();
    EXPECT_FALSE(windows[0]->geometry().intersects(windows[1]->geometry()));
    frame.action("Cascade")->trigger();
    EXPECT_NE(windows[0]->pos(), windows[1]->pos());
    // Cascaded windows overlap but are shifted against each other, while tiled ones do not touch.
    EXPECT_TRUE(windows[0]->geometry().intersects(windows[1]->geometry()));

    for (QMdiSubWindow* window : windows)
        window->showMinimized();
    clerk.settle();
    // Minimised windows line up along the lower edge of the area, side by side.
    frame.action("ArrangeIcons")->trigger();
    const int bottom = area.viewport()->rect().bottom();
    EXPECT_EQ(windows[0]->geometry().bottom(), bottom);
    EXPECT_EQ(windows[1]->geometry().bottom(), bottom);
    EXPECT_FALSE(windows[0]->geometry().intersects(windows[1]->geometry()));
}

} // namespace varenso
