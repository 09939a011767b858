#include "app/commands.h"
#include "audit/windows/browse_audit.h"
#include "core/dictionary.h"
#include "core/tables/people.h"
#include "core/tables/support.h"
#include "frame/frame.h"
#include "frame/menu.h"
#include "frame/windows/rights_editor.h"
#include "sample/sample_agency.h"
#include "support/window_test.h"
#include "ui/kit/browse.h"

#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

namespace varenso {
namespace {

/// Every row of the data folder, by its id and the fingerprint of its values, but for the messages' own
/// counts.
QStringList rowsOf(Store& store) {
    QStringList rows;
    for (const Table* table : dataFolderTables())
        if (table != &NMF::table && table != &NMC::table)
            for (const AnyRow& row : Selection{store, *table}.take())
                rows << QString{"%1 %2 %3"}.arg(table->label()).arg(row->origin.id).arg(row->origin.watch);
    return rows;
}

const QString refusal = "permissão de acesso";

/// The real program on the sample agency, where an operator takes every road that the menus and the
/// quick-access tree open to him, and tries every key and button that writes in each register's browse on the
/// way: its own, and the lookups of the windows that lead there.
struct RightsWalk : WindowTest {
    RightsWalk() {
        writeSampleAgency(store);
        ensureFirstOperator(store);
        supervisor = operators(store).front();
        session.hooks.editRights = RightsEditor;
        frame.onCloseRequest = [] {};
        frame.show();
        clerk.settle();
    }
    ~RightsWalk() override {
        session.halt();
        clerk.settle();
    }

    Operator clerkWith(unsigned menuRights) {
        Supervision supervision{store, supervisor.number};
        const Operator ana = supervision.add({.login = "ANA", .name = "Ana"});
        supervision.setRights(ana.number, mainArea, menuRights);
        return ana;
    }

    /// The commands of the menu, each once, whether hidden or not.
    static QStringList menuCommands() {
        QStringList all;
        for (const MenuItem& item : mainMenu())
            if (item.command && !all.contains(item.command))
                all << item.command;
        return all;
    }

    /// What a press leads to: "refused", "nothing", or what opened.
    QString outcome(const Window& browse) {
        if (const QString said = clerk.message(); !said.isEmpty()) {
            if (said.contains(refusal)) {
                clerk.press("Ok");
                return "refused";
            }
            return "says " + said.left(60);
        }
        return &clerk.window() == &browse ? "nothing" : "opens " + clerk.procedure();
    }

    /// Off, what a press opens is left without writing; on, its form or question is accepted, as by a clerk
    /// who means to write.
    bool pushesOn = false;

    /// The outcome of a press, once what it opened is done with.
    QString settled(Window& browse) {
        const QString result = outcome(browse);
        if (pushesOn && (result.startsWith("opens") || result.startsWith("says")))
            for (int step = 0; step < 3 && &clerk.window() != &browse; ++step)
                for (const char* button : {"OK", "Ok", "Sim"})
                    if (pressIfThere(button))
                        break;
        backTo(browse);
        return result;
    }

    /// Leaves what a press opened, without writing anything, until the browse is in front again.
    void backTo(Window& browse) {
        for (int tries = 0; tries < 6 && session.activeWindow() && &clerk.window() != &browse; ++tries) {
            if (clerk.message().isEmpty())
                clerk.key(Qt::Key_Escape);
            else
                for (const char* button : {"Não", "Cancela", "Cancelar", "Ok", "OK"})
                    if (pressIfThere(button))
                        break;
        }
    }

    bool pressIfThere(const QString& text) {
        try {
            clerk.press(text);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    bool isOpen(const Window& window) const {
        const std::vector<Window*> open = session.windows();
        return std::ranges::find(open, &window) != open.end();
    }

    /// Tries every way that the browse in front has to write. Each gives its outcome, after the way's name.
    QStringList tryWriting(const QString& road) {
        Window& browse = clerk.window();
        QStringList found;
        const auto tried = [&](const QString& way) { found << road + ": " + way + " " + settled(browse); };
        for (const QKeySequence& key :
             {QKeySequence{Qt::Key_F2}, QKeySequence{Qt::Key_F4}, QKeySequence{Qt::Key_F6},
              QKeySequence{Qt::SHIFT | Qt::Key_F2}, QKeySequence{Qt::SHIFT | Qt::Key_F4},
              QKeySequence{Qt::SHIFT | Qt::Key_F6}}) {
            clerk.key(key);
            tried(key.toString());
        }
        for (const auto [tool, name] :
             {std::pair{Tool::Insert, "tool Insert"}, std::pair{Tool::Change, "tool Change"},
              std::pair{Tool::Delete, "tool Delete"}}) {
            if (!browse.offers(tool)) {
                found << road + ": " + name + " off";
                continue;
            }
            browse.press(tool);
            clerk.settle();
            tried(name);
        }
        for (const auto& control : browse.controls()) {
            const auto* button = dynamic_cast<const PushButton*>(control.get());
            if (!button || !button->isGuarded())
                continue;
            const QString name = button->button().text().remove(u'&');
            if (!button->button().isEnabled()) {
                found << road + ": " + name + " off";
                continue;
            }
            button->button().click();
            clerk.settle();
            tried(name);
        }
        // Enter selects in a lookup, which then closes: it goes last.
        std::vector<QPointer<QTableView>> lists;
        for (QTableView* list : browse.widget().findChildren<QTableView*>())
            if (list->isVisible() && list->model() && list->model()->rowCount() > 0)
                lists.emplace_back(list);
        for (const QKeySequence& key :
             {QKeySequence{Qt::Key_Insert}, QKeySequence{Qt::Key_Delete},
              QKeySequence{Qt::CTRL | Qt::Key_Return}, QKeySequence{Qt::Key_Return}})
            for (std::size_t index = 0; index < lists.size(); ++index) {
                const QPointer<QTableView>& list = lists[index];
                if (!list || !isOpen(browse))
                    break;
                const QString name = QString{"list %1"}.arg(index + 1);
                list->setFocus();
                clerk.key(key);
                found << road + ": " + name + " " + key.toString() + " " +
                             (isOpen(browse) ? settled(browse) : QString{"closes"});
            }
        return found;
    }

    /// The entries of the window in front that have a button beside them.
    static std::vector<QToolButton*> sideButtons(const Window& window) {
        std::vector<QToolButton*> buttons;
        for (const auto& control : window.controls())
            if (control->widget().parentWidget())
                for (QToolButton* side :
                     control->widget().parentWidget()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
                    if (std::ranges::find(buttons, side) == buttons.end())
                        buttons.push_back(side);
        return buttons;
    }

    /// Starts each command, tries writing in the register browses that it opens and that its lookups open,
    /// and leaves. Gives the commands that were refused, and what was tried.
    struct Walked {
        QStringList refused, tried, writes;
    };
    Walked walk(const QStringList& commands) {
        Walked walked;
        for (const QString& command : commands) {
            const QStringList before = rowsOf(store);
            frame.start(command);
            clerk.settle();
            if (clerk.message().contains(refusal)) {
                walked.refused << command;
            } else if (Window* front = session.activeWindow()) {
                walked.tried << walkFrom(*front, command);
            }
            session.halt();
            clerk.settle();
            if (rowsOf(store) != before)
                walked.writes << command;
        }
        return walked;
    }

    /// Whether a browse is tried again on each road to it, or only on the first.
    bool everyRoad = true;
    QSet<QString> triedBrowses;

    QStringList tryWritingOnce(const QString& road) {
        const QString browse = clerk.procedure();
        if (!everyRoad && triedBrowses.contains(browse))
            return {};
        triedBrowses << browse;
        return tryWriting(road);
    }

    QStringList walkFrom(Window& window, const QString& road) {
        QStringList tried;
        if (dynamic_cast<RecordBrowse*>(&window))
            tried << tryWritingOnce(road);
        const auto sides = sideButtons(window);
        for (std::size_t index = 0; index < sides.size(); ++index) {
            if (!sides[index]->isEnabled() || !sides[index]->isVisible())
                continue;
            sides[index]->click();
            clerk.settle();
            if (isOpen(window) && session.activeWindow() && &clerk.window() != &window &&
                dynamic_cast<RecordBrowse*>(&clerk.window()))
                tried << tryWritingOnce(road + " > " + clerk.procedure());
            if (!isOpen(window))
                break;
            backTo(window);
            if (!session.activeWindow() || &clerk.window() != &window)
                break;
        }
        return tried;
    }

    /// Opens the quick-access tree, and gives its leaves with their commands.
    std::vector<std::pair<QTreeWidgetItem*, QString>> treeLeaves() {
        frame.start("MenuPrincipal");
        clerk.settle().press("Menu Vertical de Acesso");
        std::vector<std::pair<QTreeWidgetItem*, QString>> leaves;
        for (QTreeWidgetItem* row : clerk.switchTo("Acesso_rapido")
                                        .window()
                                        .widget()
                                        .findChild<QTreeWidget*>()
                                        ->findItems({}, Qt::MatchStartsWith | Qt::MatchRecursive))
            if (const QString command = row->data(0, Qt::UserRole).toString(); !command.isEmpty())
                leaves.emplace_back(row, command);
        return leaves;
    }

    /// Starts a command from its leaf of the tree, and tells what happened as `walk` does.
    QStringList fromTheTree(const QStringList& commands) {
        QStringList found;
        const auto leaves = treeLeaves();
        Activity& tree = clerk.switchTo("Acesso_rapido").window().activity();
        for (const auto& [leaf, command] : leaves)
            if (commands.contains(command)) {
                clerk.switchTo("Acesso_rapido");
                Q_EMIT leaf->treeWidget()->itemDoubleClicked(leaf, 0);
                clerk.settle();
                if (clerk.message().contains(refusal))
                    found << "tree " + command + " refused";
                else if (session.activeWindow() && dynamic_cast<RecordBrowse*>(&clerk.window()))
                    found << tryWriting("tree " + command);
                else
                    found << "tree " + command + " opens " + clerk.procedure();
                session.endOthers(tree);
                clerk.settle();
            }
        return found;
    }

    Operator supervisor;
    Frame frame{session, commandTable()};
};

/// Of what was tried, what an operator who may not write should never see.
QStringList writingWays(const QStringList& tried) {
    QStringList wrong;
    for (const QString& way : tried)
        if (!way.endsWith(" refused") && !way.endsWith(" off") && !way.endsWith(" nothing") &&
            !way.endsWith("Return closes"))
            wrong << way;
    return wrong;
}

/// The menu's commands are walked in two halves at once.
struct ReportsOperatorWalk : RightsWalk, testing::WithParamInterface<int> {
    static constexpr int shards = 2;

    QStringList shard() const {
        QStringList commands;
        const QStringList all = menuCommands();
        for (qsizetype index = GetParam(); index < all.size(); index += shards)
            commands << all[index];
        return commands;
    }
};

TEST_P(ReportsOperatorWalk, WritesNoRegisterByAnyRoad) {
    constexpr unsigned rights = MayOpen | unsigned{Relatorios};
    session.user = clerkWith(rights);
    pushesOn = true;
    const QStringList commands = shard();
    const Walked walked = walk(commands);

    // Refused at the start: the commands of the menu "Dados", and those with rights of their own.
    for (const QString& command : commands)
        EXPECT_EQ(walked.refused.contains(command), !menuAllows(command, rights)) << command.toStdString();
    EXPECT_THAT(writingWays(walked.tried), testing::IsEmpty());
    EXPECT_THAT(walked.writes, testing::IsEmpty());

    // The contracts' roads and the lookups of the listings were walked, and their writing keys refused.
    for (const QString way :
         {"PesquisaLocadores: F6 refused", "PesquisaLocatarios: F4 refused",
          "PesquisaLocatarios: list 1 Return refused", "PesquisaLocadores: Shift+F2 refused",
          "PesquisaLocadores: Marca off", "PesquisaLocadores: tool Delete off",
          "ClientesComImoveis > PesquisaLocadores: list 1 Del refused"})
        if (commands.contains(way.section(QRegularExpression{"[:>] "}, 0, 0).trimmed()))
            EXPECT_TRUE(walked.tried.contains(way)) << way.toStdString();

    if (GetParam() != 0)
        return;
    const QStringList rows = rowsOf(store);
    const QStringList tree = fromTheTree({"PesquisaLocadores", "PesquisaLocatarios", "PesquisaImoveis"});
    EXPECT_TRUE(tree.contains("tree PesquisaImoveis refused"));
    EXPECT_TRUE(tree.contains("tree PesquisaLocatarios: F4 refused"));
    EXPECT_THAT(writingWays(tree), testing::IsEmpty());
    EXPECT_EQ(rowsOf(store), rows);
}

INSTANTIATE_TEST_SUITE_P(Halves, ReportsOperatorWalk, testing::Range(0, ReportsOperatorWalk::shards));

TEST_F(RightsWalk, ASupervisorWritesByTheSameRoads) {
    QStringList roads;
    for (const QString& command : menuCommands())
        if (menuAllows(command, MayOpen | unsigned{Relatorios}))
            roads << command;
    session.user = supervisor;
    // What the kit decides for one road it decides for all: each browse is tried once.
    everyRoad = false;
    const Walked walked = walk(roads);

    EXPECT_THAT(walked.refused, testing::IsEmpty());
    QStringList wrong;
    for (const QString& way : walked.tried) {
        const bool isAudit = way.startsWith("BrowseAUDIT");
        const QString what = way.section(": ", 1);
        if (what.endsWith(" refused") ||
            (!isAudit && QRegularExpression{"^(F2|F4|F6|tool \\w+) (off|nothing)$"}.match(what).hasMatch()))
            wrong << way;
    }
    EXPECT_THAT(wrong, testing::IsEmpty());
    EXPECT_TRUE(walked.tried.contains(
        "PesquisaLocadores: Marca says Marca todos os locadores para a emissão de etiquetas ?"));

    // By the contracts' road, a landlord is deleted and a tenant changed.
    const std::int64_t landlords = store.select<Locador>().count();
    frame.start("PesquisaLocadores");
    clerk.settle().key(Qt::Key_F6).press("OK");
    EXPECT_EQ(store.select<Locador>().count(), landlords - 1);
    session.halt();
    frame.start("PesquisaLocatarios");
    clerk.settle().key(Qt::Key_F4).fill("Locatário", "Nome Trocado").press("OK");
    EXPECT_TRUE(store.select<Locatario>().where(LOCT::nomelocata == "Nome Trocado").exists());
}

TEST_F(RightsWalk, TheAuditTrailRestrictedIsRefusedOnEveryRoad) {
    session.user = clerkWith(allRights);
    Supervision{store, supervisor.number}.setRights(session.user.number, auditArea, 0);
    const QStringList audit{"BrowseAUDIT", "BrowseAUDITBck", "RangCleanAudit", "ReprocessExposedKey",
                            "ReprocessExposedKeyBck"};
    const QStringList rows = rowsOf(store);
    EXPECT_THAT(walk(audit).refused, testing::ElementsAreArray(audit));
    const QStringList tree = fromTheTree(audit);
    EXPECT_EQ(tree.size(), audit.size());
    for (const QString& way : tree)
        EXPECT_TRUE(way.endsWith(" refused")) << way.toStdString();

    // A record's history, from its browse and from its form.
    frame.start("PesquisaLocadores");
    clerk.settle().key(Qt::CTRL | Qt::SHIFT | Qt::Key_R).answer(refusal);
    clerk.key(Qt::Key_F4).focus("Nome do locador").key(Qt::CTRL | Qt::SHIFT | Qt::Key_A).answer(refusal);
    clerk.key(Qt::CTRL | Qt::SHIFT | Qt::Key_R).answer(refusal);
    EXPECT_EQ(rowsOf(store), rows);

    // Where a supervisor restricts it.
    session.halt();
    session.user = supervisor;
    frame.start("RangCleanAudit");
    EXPECT_EQ(clerk.settle().key(Qt::CTRL | Qt::Key_F8).title(), "Direitos de Acesso - " + auditArea);
}

} // namespace
} // namespace varenso
