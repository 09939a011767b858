#include "app/commands.h"
#include "audit/rules/audit_triggers.h"
#include "audit/windows/browse_audit.h"
#include "bank/pages/bloquetes.h"
#include "bank/rules/posicoes.h"
#include "base/ini_file.h"
#include "base/settings.h"
#include "core/dictionary.h"
#include "core/lookups.h"
#include "core/tables/ledger.h"
#include "core/tables/people.h"
#include "core/tables/support.h"
#include "frame/frame.h"
#include "frame/menu.h"
#include "frame/windows/rights_editor.h"
#include "payables/rules/formulario_de_cheque.h"
#include "sample/sample_agency.h"
#include "support/servers.h"
#include "support/window_test.h"
#include "ui/kit/browse.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <iostream>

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
        if (&clerk.window() != &browse)
            return "opens " + clerk.procedure();
        return browse.isEditingRow() ? "edits" : "nothing";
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
        if (isOpen(browse) && browse.isEditingRow())
            clerk.key(Qt::Key_Escape);
        for (int tries = 0; tries < 6 && session.activeWindow() && &clerk.window() != &browse; ++tries) {
            if (clerk.message().isEmpty())
                escape();
            else
                for (const char* button : {"Não", "Cancela", "Cancelar", "Ok", "OK"})
                    if (pressIfThere(button))
                        break;
        }
    }

    /// Esc, or the close box of a window where nothing has the focus.
    void escape() {
        try {
            clerk.key(Qt::Key_Escape);
        } catch (const std::runtime_error&) {
            clerk.closeWindow();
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

    /// Buttons that only move, look, print or close.
    static bool onlyLooks(const PushButton& button) {
        static const QRegularExpression looking{
            "^(Ajuda|Saída|Fecha|Fechar|Cancela|Este|Mapa|Pesquisa|Localiza|Consulta|Consulta Registro|Imprime|"
            "Visualiza|Relatório|Primeiro|Anterior|Próximo|Último)$"};
        const QString text = button.button().text().remove(u'&').trimmed();
        return text.isEmpty() || looking.match(text).hasMatch();
    }

    /// Tries every way that the browse in front has to write. Each gives its outcome, after the way's name. A
    /// register's browse has each of its buttons pressed, whether marked as writing or not, but for those
    /// that only look; in other browses only those that write. A writing button that is off tells whether a
    /// right keeps it so, or the want of rows.
    QStringList tryWriting(const QString& road) {
        Window& browse = clerk.window();
        const auto* record = dynamic_cast<const RecordBrowse*>(&browse);
        const bool isRegister = record && record->registerRight;
        QStringList found;
        const auto tried = [&](const QString& way) { found << road + ": " + way + " " + settled(browse); };

        std::vector<QPointer<QTableView>> lists;
        for (QTableView* list : browse.widget().findChildren<QTableView*>())
            if (list->isVisible() && list->model())
                lists.emplace_back(list);
        if (isRegister)
            found << road + ": register";
        if (lists.empty() || lists.front()->model()->rowCount() == 0)
            found << road + ": list empty";
        std::erase_if(lists, [](const QPointer<QTableView>& list) { return list->model()->rowCount() == 0; });

        for (const auto [key, tool, name] : {std::tuple{Qt::Key_F2, Tool::Insert, "tool Insert"},
                                             std::tuple{Qt::Key_F4, Tool::Change, "tool Change"},
                                             std::tuple{Qt::Key_F6, Tool::Delete, "tool Delete"}}) {
            const QString face = QKeySequence{key}.toString() + ' ';
            if (std::ranges::none_of(browse.controls(), [&](const auto& control) {
                    const auto* button = dynamic_cast<const PushButton*>(control.get());
                    return button && button->button().text().startsWith(face);
                })) {
                found << road + ": " + face + "none";
                continue;
            }
            clerk.key(key);
            tried(QKeySequence{key}.toString());
            if (!browse.offers(tool)) {
                found << road + ": " + name + " off";
                continue;
            }
            browse.press(tool);
            clerk.settle();
            tried(name);
        }
        for (const QKeySequence& key :
             {QKeySequence{Qt::SHIFT | Qt::Key_F2}, QKeySequence{Qt::SHIFT | Qt::Key_F4},
              QKeySequence{Qt::SHIFT | Qt::Key_F6}}) {
            clerk.key(key);
            tried(key.toString());
        }
        for (const auto& control : browse.controls()) {
            const auto* button = dynamic_cast<const PushButton*>(control.get());
            if (!button || !button->button().isVisible() || onlyLooks(*button) ||
                !(isRegister || button->isGuarded()))
                continue;
            const QString name = (button->isGuarded() ? "" : "other ") + button->button().text().remove(u'&');
            if (!button->button().isEnabled()) {
                found << road + ": " + name +
                             (button->isRefused() || !button->isGuarded() ? " off" : " off for want of rows");
                continue;
            }
            button->button().click();
            clerk.settle();
            tried(name);
        }
        // A double-click, or Enter, selects in a lookup, which then closes: they go last.
        for (const QString& way : {"Ins", "Del", "Ctrl+Return", "double-click", "Return"})
            for (std::size_t index = 0; index < lists.size(); ++index) {
                const QPointer<QTableView>& list = lists[index];
                if (!list || !isOpen(browse))
                    break;
                const QString name = QString{"list %1"}.arg(index + 1);
                list->setFocus();
                if (way == "double-click")
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                                       list->visualRect(list->model()->index(0, 0)).center());
                else
                    clerk.key(QKeySequence{way});
                clerk.settle();
                found << road + ": " + name + " " + way + " " +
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
        if (const auto behind = browseBehind(window);
            behind && isOpen(window) && &clerk.window() == &window) {
            for (const auto& [prompt, value] : *behind)
                clerk.fill(prompt, value);
            clerk.press("Sim").settle();
            if (clerk.message().contains(refusal))
                tried << road + " > OK refused";
            else if (&clerk.window() != &window && dynamic_cast<RecordBrowse*>(&clerk.window()))
                tried << tryWritingOnce(road + " > " + clerk.procedure());
            backTo(window);
        }
        return tried;
    }

    /// A rent line of a property with a tenant, which the late postings' and the ledger's browses list.
    const Lancamento& lateLine() {
        if (!lateLine_)
            for (const Lancamento& line : store.select(BAL::chave_01).where(BAL::tipolancamento == "R"))
                if (const auto tenant = currentTenant(store, line.codigoimovel);
                    !lateLine_ && tenant && tenant->cliente == line.codigocliente)
                    lateLine_ = line;
        return lateLine_.value();
    }
    std::optional<Lancamento> lateLine_;

    /// The parameter windows whose OK opens a browse, and what they are filled with.
    std::optional<std::vector<std::pair<QString, QString>>> browseBehind(const Window& window) {
        static const QStringList labels{"EtiquetasClientes", "EtiquetasLocatarios",
                                        "EtiquetasClientesAdicionais", "SelecionaEtiquetasRemetente"};
        if (labels.contains(window.procedure()))
            return std::vector<std::pair<QString, QString>>{};
        if (window.procedure() == "LimitaRecibos_1" || window.procedure() == "SelecionaBalancete")
            return std::vector<std::pair<QString, QString>>{
                {"Imóvel", QString::number(lateLine().codigoimovel)},
                {"Data", lateLine().datareceita.toString()}};
        return std::nullopt;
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

/// The road of a way that was tried.
QString roadOf(const QString& way) {
    return way.section(": ", 0, 0);
}

/// Of what was tried in the registers' browses, what an operator who may not write there should never see,
/// but on the roads where he may. Buttons that nobody marked as writing are judged by the rows they leave.
/// The windows left to their own areas, as the label layouts are, are open to him until a supervisor
/// restricts them.
QStringList writingWays(const QStringList& tried, const QStringList& mayWriteOn = {}) {
    static const QRegularExpression harmless{" (refused|off|nothing|closes|none|register|list empty)$"};
    QStringList wrong;
    for (const QString& way : tried)
        if (tried.contains(roadOf(way) + ": register") && !mayWriteOn.contains(roadOf(way)) &&
            !way.contains(": other ") && !harmless.match(way).hasMatch())
            wrong << way;
    return wrong;
}

/// Of what was tried in the registers' browses, what someone who may write there should never see: a writing
/// key or button refused, or off while the list has rows. What the want of rows left untried is in `untried`.
QStringList refusedWays(const QStringList& tried, QStringList* untried = nullptr) {
    static const QRegularExpression writing{
        "^(F2|F4|F6|Shift\\+F\\d|tool \\w+|[^:]+) (off|nothing|refused)$"};
    // A list edited in place, and one of a header's lines, begin a row only beside another.
    static const QRegularExpression needsRows{"^(F2|F4|F6|tool \\w+) (off|nothing)$"};
    QStringList wrong;
    for (const QString& way : tried) {
        const QString road = roadOf(way), what = way.section(": ", 1);
        if (!tried.contains(road + ": register") || what.startsWith("other ") || what.startsWith("list ") ||
            what == "register" || what == "list empty")
            continue;
        const bool isEmpty = tried.contains(road + ": list empty") ||
                             tried.contains(road + ": F4 Altera off for want of rows");
        if ((isEmpty && needsRows.match(what).hasMatch()) || what.endsWith(" off for want of rows")) {
            if (untried)
                *untried << way;
            continue;
        }
        // Only the landlords have the extra owners' keys, whose buttons are pressed as buttons.
        if (what.endsWith(" refused") || (!what.startsWith("Shift+") && writing.match(what).hasMatch()))
            wrong << way;
    }
    return wrong;
}

/// The menu's commands, or the tree's, are walked in shards at once.
template <int shards, class Walk = RightsWalk>
struct Sharded : Walk, testing::WithParamInterface<int> {
    QStringList shard(const QStringList& all) const {
        QStringList commands;
        for (qsizetype index = this->GetParam(); index < all.size(); index += shards)
            commands << all[index];
        return commands;
    }
};

constexpr unsigned reportsRights = MayOpen | unsigned{Relatorios};

struct ReportsOperatorWalk : Sharded<3> {};

TEST_P(ReportsOperatorWalk, WritesNoRegisterByAnyRoad) {
    session.user = clerkWith(reportsRights);
    pushesOn = true;
    const QStringList commands = shard(menuCommands());
    const Walked walked = walk(commands);

    // Refused at the start: the commands of the menu "Dados", and those with rights of their own.
    for (const QString& command : commands)
        EXPECT_EQ(walked.refused.contains(command), !menuAllows(command, reportsRights))
            << command.toStdString();
    EXPECT_THAT(writingWays(walked.tried), testing::IsEmpty());
    EXPECT_THAT(walked.writes, testing::IsEmpty());

    // The contracts' roads and the lookups of the listings were walked, and their writing keys refused.
    for (const QString way :
         {"PesquisaLocadores: F6 refused", "PesquisaLocatarios: F4 refused",
          "PesquisaLocatarios: list 1 Return refused", "PesquisaLocatarios: list 1 double-click refused",
          "PesquisaLocadores: Shift+F2 refused", "PesquisaLocadores: Marca off",
          "PesquisaLocadores: tool Delete off", "ClientesComImoveis > PesquisaLocadores: list 1 Del refused",
          "EtiquetasClientes > BrowseDynaLbls: F2 opens UpdateDynaLbls"})
        if (commands.contains(way.section(QRegularExpression{"[:>] "}, 0, 0).trimmed()))
            EXPECT_TRUE(walked.tried.contains(way)) << way.toStdString();
}

TEST_P(ReportsOperatorWalk, WritesNoRegisterFromAnyLeafOfTheTree) {
    session.user = clerkWith(reportsRights);
    pushesOn = true;
    QStringList commands;
    for (const auto& [leaf, command] : treeLeaves())
        if (!commands.contains(command))
            commands << command;
    session.halt();
    clerk.settle();
    commands = shard(commands);
    const QStringList rows = rowsOf(store);
    const QStringList tree = fromTheTree(commands);

    for (const QString& command : commands)
        EXPECT_EQ(tree.contains("tree " + command + " refused"), !menuAllows(command, reportsRights))
            << command.toStdString();
    EXPECT_THAT(writingWays(tree), testing::IsEmpty());
    EXPECT_EQ(rowsOf(store), rows);
}

INSTANTIATE_TEST_SUITE_P(Shards, ReportsOperatorWalk, testing::Range(0, 3));

/// Those who may write in the registers find every writing key and button at work, on the same walk.
struct WritersWalk : Sharded<3> {
    void walksAsAWriter(const Operator& writer, unsigned rights) {
        session.user = writer;
        // What the kit decides for one road it decides for all: each browse is tried once.
        everyRoad = false;
        const QStringList commands = shard(menuCommands());
        const Walked walked = walk(commands);

        for (const QString& command : commands)
            EXPECT_EQ(walked.refused.contains(command), !menuAllows(command, rights))
                << command.toStdString();
        QStringList untried;
        EXPECT_THAT(refusedWays(walked.tried, &untried), testing::IsEmpty());
        // Where the sample agency leaves a list empty, its keys that need a row could not be tried.
        RecordProperty("untried", untried.join("; ").toStdString());
        for (const QString& way : untried)
            std::cout << "untried for want of rows: " << way.toStdString() << '\n';
        for (const QString& road :
             {"PesquisaBancos", "PesquisaPlanoContas", "PesquisaIndices", "PesquisaTaxas",
              "PesquisaFavorecidos", "PesquisaContasPagar", "Pesquisa_vendas", "PesquisaCatalogo",
              "Pesquisa_usuarios", "PesquisaRecibos", "PesquisaBaixas", "Fechamento_mes", "PesquisaLocadores",
              "PesquisaImoveis", "PesquisaLocatarios", "SelecionaBalancete > PesquisaBalancete"})
            if (commands.contains(road.section(" > ", 0, 0)))
                EXPECT_TRUE(walked.tried.contains(road + ": register")) << road.toStdString();
        for (const QString way :
             {"PesquisaRecibos: F4 edits", "PesquisaRecibos: list \\d double-click edits",
              "Fechamento_mes: F2 edits", "Fechamento_mes: list 1 double-click edits",
              "PesquisaLocadores: F6 says", "PesquisaImoveis: Copia opens",
              "SelecionaBalancete > PesquisaBalancete: list 1 double-click opens CadastraBalancete"})
            if (commands.contains(way.section(QRegularExpression{"[:>] "}, 0, 0).trimmed()))
                EXPECT_FALSE(walked.tried.filter(QRegularExpression{'^' + way}).isEmpty())
                    << way.toStdString();
    }
};

TEST_P(WritersWalk, ASupervisorWritesByEveryRoad) {
    walksAsAWriter(supervisor, allRights);
}

TEST_P(WritersWalk, AClerkOfTheRegistersWritesByEveryRoadOfThem) {
    constexpr unsigned rights = MayOpen | unsigned{Dados} | unsigned{Relatorios};
    walksAsAWriter(clerkWith(rights), rights);
}

INSTANTIATE_TEST_SUITE_P(Shards, WritersWalk, testing::Range(0, 3));

TEST_F(RightsWalk, ASupervisorDeletesALandlordAndChangesATenantByTheContractsRoads) {
    session.user = supervisor;
    const std::int64_t landlords = store.select<Locador>().count();
    frame.start("PesquisaLocadores");
    clerk.settle().key(Qt::Key_F6).press("OK");
    EXPECT_EQ(store.select<Locador>().count(), landlords - 1);
    session.halt();
    frame.start("PesquisaLocatarios");
    clerk.settle().key(Qt::Key_F4).fill("Locatário", "Nome Trocado").press("OK");
    EXPECT_TRUE(store.select<Locatario>().where(LOCT::nomelocata == "Nome Trocado").exists());
}

TEST_F(RightsWalk, WhoOnlyPostsLateReceiptsPostsThemAndWritesNothingElse) {
    constexpr unsigned rights = MayOpen | unsigned{LancaAtrasados};
    session.user = clerkWith(rights);
    pushesOn = true;
    const QString late = "LimitaRecibos_1 > PesquisaRecibos_atra";
    const Walked walked = walk(menuCommands());

    for (const QString& command : menuCommands())
        EXPECT_EQ(walked.refused.contains(command), !menuAllows(command, rights)) << command.toStdString();
    EXPECT_THAT(writingWays(walked.tried, {late}), testing::IsEmpty());
    EXPECT_THAT(refusedWays(walked.tried.filter(late + ": ")), testing::IsEmpty());
    for (const QString& way : {late + ": F2 edits", late + ": F4 edits", late + ": F6 says",
                               QString{"LimitaRecibos_1 > PesquisaLocatarios: F4 refused"}})
        EXPECT_TRUE(std::ranges::any_of(walked.tried, [&](const QString& tried) {
            return tried.startsWith(way);
        })) << way.toStdString();
    // The question of F6 was answered: only his own road wrote.
    EXPECT_EQ(walked.writes, QStringList{"LimitaRecibos_1"});

    // He posts one, and a double-click opens it again for changing.
    const Lancamento& line = lateLine();
    const auto postedThatDay = [&] {
        return store.select(BAL::chave_01, line.codigoimovel, line.datareceita)
            .where(BAL::tipolancamento == "R")
            .count();
    };
    const std::int64_t before = postedThatDay();
    frame.start("LimitaRecibos_1");
    clerk.settle()
        .fill("Imóvel", QString::number(line.codigoimovel))
        .fill("Data", line.datareceita.toString());
    clerk.press("Sim").key(Qt::Key_F2).type(QString::number(line.codigoconta_1)).key(Qt::Key_Tab);
    clerk.type(QString::number(line.codigoconta_2)).key(Qt::Key_Tab).type("Atrasado").key(Qt::Key_Tab);
    clerk.type("150,00").key(Qt::Key_Return);
    EXPECT_EQ(postedThatDay(), before + 1);
    Window& posting = clerk.window();
    QTableView& list = *posting.widget().findChild<QTableView*>();
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                       list.visualRect(list.model()->index(0, 5)).center());
    clerk.settle();
    EXPECT_TRUE(posting.isEditingRow());
}

TEST_F(RightsWalk, TheAuditTrailsRecoveriesServeWhoMayWriteTheRegisters) {
    // A tenant changed leaves its trail.
    auditRegisters(database, [](const QString&) {});
    session.user = supervisor;
    frame.start("PesquisaLocatarios");
    clerk.settle().key(Qt::Key_F4).fill("Locatário", "Nome Trocado").press("OK");
    session.halt();
    clerk.settle();
    // And a row about one field of it, which "Recupera Campo" works on.
    AuditRow field = store.select(AUD::byintnumber).last().value();
    field.origin = {};
    field.internalnumber += 1;
    field.fieldordinalpos = 1;
    store.insert(field);
    // Besides the audit trail's area, a recovery asks for the right to write the registers.
    for (const auto& [user, mayWrite] : {std::pair{supervisor, true}, {clerkWith(reportsRights), false}}) {
        session.user = user;
        frame.start("BrowseAUDIT");
        clerk.settle();
        ASSERT_EQ(clerk.procedure(), "BrowseAUDIT") << user.login.toStdString();
        ASSERT_FALSE(clerk.lines().isEmpty()) << "the sample agency has an audit trail";
        Window& audit = clerk.window();
        for (const QString button : {"Recupera Registro", "Recupera Campo"}) {
            clerk.key(Qt::Key_Home);
            for (qsizetype line = 0; line < clerk.lines().size() && !clerk.isEnabled(button); ++line)
                clerk.key(Qt::Key_Down);
            ASSERT_TRUE(clerk.isEnabled(button)) << button.toStdString();
            clerk.press(button);
            EXPECT_EQ(clerk.message().contains(refusal), !mayWrite)
                << user.login.toStdString() << ": " << button.toStdString();
            EXPECT_NE(&clerk.window(), &audit) << button.toStdString() << " leads somewhere";
            backTo(audit);
        }
        session.halt();
        clerk.settle();
    }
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

/// Windows that a supervisor opened and filled and left open, pressed on by whoever logs in after him through
/// the frame's own "Troca Login": an operator who may only see the reports. Then the supervisor logs in
/// again, and his windows work for him as before.
struct LeftOpen : RightsWalk {
    LeftOpen() : reader{clerkWith(reportsRights)}, password{setting("Access", "FirstPassword")} {
        session.user = supervisor;
        writeReturnFile();
        mailThrough(mail, store);
    }

    /// Through the frame's own window, as a clerk would.
    void logIn(const Operator& who, const QString& secret) {
        frame.start("ChangeLogin");
        clerk.settle().fill("Login", who.login).fill("Senha", secret).press("Sim");
        ASSERT_EQ(session.user.number, who.number) << who.login.toStdString();
    }
    void logInTheReader() { logIn(reader, reader.login); }
    void logInTheSupervisor() { logIn(supervisor, password); }

    /// A return file from the bank that settles a charge that is open.
    void writeReturnFile() {
        const Inadimplente open =
            store.select(INA::chave_01).where(INA::data_pagamento == Date{}).first().value();
        const auto record = [](std::initializer_list<std::pair<int, QByteArray>> fields) {
            QByteArray line{400, ' '};
            for (const auto& [position, text] : fields)
                line.replace(position - 1, text.size(), text);
            return line + "\r\n";
        };
        const QByteArray amount = QByteArray::number(open.valor_recibo.cents()).rightJustified(13, '0');
        writeFile(returnFile, record({{1, "02RETORNO01COBRANCA"}, {77, "237BRADESCO"}, {95, "231226"}}) +
                                  record({{1, "1"},
                                          {38, QByteArray::number(open.codigo_adm).rightJustified(5, '0')},
                                          {109, "06"},
                                          {147, open.data_vencim.toQDate().toString("ddMMyy").toLatin1()},
                                          {153, amount},
                                          {254, amount},
                                          {296, "231226"}}) +
                                  record({{1, "9201237"}}));
    }

    /// What makes the OK of a command's window write, where the entries that it opens with would not.
    void fill(const Window& window) {
        const QString& command = window.procedure();
        const auto properties = [this] { clerk.fill("Imóvel, de", "1").fill("Até", "30"); };
        if (command == "ExclusaoLancamentos") {
            properties();
            clerk.fill("Data, de", "01/01/1990").fill("Até#2", "31/12/2030").tick("Balancete");
        } else if (command == "CalculoTaxaADM_ISS") {
            properties();
            clerk.fill("Data inicial do cálculo", "01/12/2026");
        } else if (command == "Gera_cobranca") {
            properties();
            clerk.fill("Período inicial a gerar", "1").fill("Período inicial a gerar+1", "2027");
        } else if (command == "Exclusao_cobranca") {
            properties();
            const QString prompt = "Período a partir do qual vai excluir";
            clerk.fill(prompt, "12").fill(prompt + "+1", "2026");
        } else if (command == "Reconstitui_inadimplentes") {
            properties();
            clerk.fill("Período", "12").fill("Período+1", "2026");
        } else if (command == "Atualiza_saldos") {
            clerk.fill("Cliente, de", "1").fill("Até", "10").fill("Data inicial do cálculo", "01/12/2026");
        } else if (command == "TransfereLancamentosBala") {
            clerk.choose("Do período", "Dezembro").fill("Ano", "2026");
        } else if (command == "BaixaArquivoRetornoCNAB400") {
            clerk.fill("Arquivo a importar", returnFile).choose("Selecione o banco", "BRADESCO");
        } else if (command == "GeraRemessaCNAB400") {
            clerk.fill("Locador, de", "1").fill("Até", "10");
            clerk.fill("Data do Vencimento, de", "01/12/2026").fill("Até#2", "31/12/2026");
            clerk.fill("Código de transmissão", "123400004467123");
        } else if (command == "AjustaBloquetos" || command == "AjustaCheques") {
            // A position that no close has kept before.
            const Formulario form =
                command == "AjustaBloquetos" ? formularioDoBoleto() : formularioDeCheque();
            clerk.fill(u'?' + form.campos.front().chave + u'X', QString::number(1000 + ++calibrations));
        } else if (const auto behind = browseBehind(window)) {
            for (const auto& [prompt, value] : *behind)
                clerk.fill(prompt, value);
        }
    }

    /// Whether what was said refuses the operator logged in: a right that he lacks, or a supervisor's window.
    static bool isRefusal(const QString& said) {
        return said.contains(refusal) || said.startsWith("Somente um supervisor");
    }

    /// Presses the OK of the window in front as a clerk who means to write, or what `press` presses, and
    /// answers what it asks with its "Sim" or "OK", until the window is in front again. Gives whether he was
    /// refused on the way.
    bool pressOn(Window& window, const std::function<void()>& press = {}) {
        if (press)
            press();
        else if (!pressIfThere("Sim"))
            pressIfThere("OK");
        const bool refused = answerUntilBack(window);
        if (isOpen(window))
            backTo(window);
        return refused;
    }

    /// Answers what waits in front of the window with its "Sim" or "OK", and gives whether it was a refusal.
    bool answerUntilBack(Window& window) {
        bool refused = false;
        for (int step = 0; step < 8 && isOpen(window) && session.activeWindow() && &clerk.window() != &window;
             ++step) {
            if (isRefusal(clerk.message())) {
                refused = true;
                clerk.press("Ok");
                continue;
            }
            bool pressedOne = false;
            for (const char* button : {"Sim", "OK", "Ok", "Continua"})
                if ((pressedOne = pressIfThere(button)))
                    break;
            if (!pressedOne)
                escape();
        }
        return refused;
    }

    std::vector<const PushButton*> buttons() {
        std::vector<const PushButton*> found;
        for (const auto& control : clerk.window().controls())
            if (const auto* button = dynamic_cast<const PushButton*>(control.get()))
                found.push_back(button);
        return found;
    }

    bool hasButton(const QString& text) {
        return std::ranges::any_of(buttons(), [&](const PushButton* button) {
            return button->button().text().remove(u'&') == text;
        });
    }

    /// What answers the question in front as one who means to write: "Sim", or the "OK" of a confirmation.
    QString yes() {
        for (const char* button : {"Sim", "OK", "Ok"})
            if (hasButton(button))
                return button;
        return {};
    }

    bool isQuestion() { return !clerk.message().isEmpty() && buttons().size() > 1 && !yes().isEmpty(); }

    /// What the windows may write: every row of the data folder, and what the INI files of the program's and
    /// the user's folders hold, but for what the kit keeps of each window by itself, its place and last tab.
    QStringList written() {
        static const QStringList placing{"Maximize", "Minimize", "XPos", "YPos", "Width", "Height"};
        QStringList found = rowsOf(store);
        for (const char* folder : {"program", "user"}) {
            const QDir files{sandbox.path(folder)};
            for (const QString& name : files.entryList({"*.ini"}, QDir::Files)) {
                const IniFile ini{files.filePath(name)};
                for (const QString& section : ini.sections())
                    if (section.compare("Preferences", Qt::CaseInsensitive) != 0)
                        for (const QString& key : ini.keys(section))
                            if (!placing.contains(key))
                                found << name + " [" + section + "] " + key + '=' + ini.text(section, key);
            }
        }
        return found;
    }

    /// What was found on the walk.
    struct Found {
        /// The reader's tries in the registers' browses, as `tryWriting` gives them.
        QStringList tried;
        /// The ways whose windows wrote for the reader, and those that wrote for the supervisor once he was
        /// back: the command, and after it what was pressed or what was begun.
        QStringList readerWrote, supervisorWrote;
        /// The ways that refused the reader, and those that refused the supervisor.
        QStringList readerRefused, supervisorRefused;
        /// The questions that the supervisor left waiting and whose answer refused the reader: the road, and
        /// in a browse the button. A browse's buttons that wrote for the supervisor are among what wrote for
        /// him in the same way.
        QStringList answersRefused;
        /// The deletions that the supervisor, back, was asked to confirm again.
        QStringList supervisorAsked;
        /// The commands that opened no window to leave open.
        QStringList openedNothing;
    };

    /// The question that the supervisor left waiting in the chain of `asker` is answered by the reader, who
    /// logs in meanwhile. Gives whether he was refused, and leaves the supervisor logged in again, with
    /// nothing written.
    bool readerAnswers(Window& asker, const QString& what) {
        logInTheReader();
        const QStringList before = written();
        clerk.switchTo(asker.procedure()).press(yes());
        const bool refused = isRefusal(clerk.message());
        if (isOpen(asker))
            pressOn(asker);
        EXPECT_TRUE(written() == before) << what.toStdString() << " wrote";
        logInTheSupervisor();
        if (isOpen(asker))
            clerk.switchTo(asker.procedure());
        return refused;
    }

    /// Each button of a browse that writes and asks first, and its F6: the supervisor leaves its question
    /// waiting for the reader, and then presses it again and answers it himself, but for a deletion, which he
    /// is only asked again. Tells of each, after the road.
    void questionsOf(Window& browse, const QString& road, Found& found) {
        QStringList names;
        for (const PushButton* button : buttons())
            if (const QString name = button->button().text().remove(u'&');
                (button->isGuarded() || name.startsWith("F6 ")) && button->button().isVisible())
                names << name;
        for (const QString& name : names) {
            const QString way = road + ": " + name;
            if (!isOpen(browse) || !clerk.isEnabled(name))
                continue;
            clerk.press(name);
            if (isQuestion()) {
                if (readerAnswers(browse, way))
                    found.answersRefused << way;
                const QStringList before = written();
                if (isOpen(browse) && clerk.isEnabled(name)) {
                    clerk.press(name);
                    if (name.startsWith("F6 ")) {
                        if (isQuestion())
                            found.supervisorAsked << way;
                    } else {
                        pressOn(browse);
                        if (written() != before)
                            found.supervisorWrote << way;
                    }
                }
            }
            if (isOpen(browse))
                backTo(browse);
        }
    }

    /// Whether the reader may not write what the window does, and so is expected to be refused.
    bool readerMayNot(const QString& command, const Window& window) {
        return !menuAllows(command, reportsRights) || window.procedure() == "RightsEditor";
    }

    /// In the rights editor in front, the reader gives herself each right that she lacks and takes away each
    /// that she has.
    void readerChangesHerRights() {
        clerk.click("ANA");
        for (const QCheckBox* box : clerk.window().widget().findChildren<QCheckBox*>())
            if (box->isVisible() && box->isEnabled())
                clerk.tick(box->text().remove(u'&'), !box->isChecked());
    }

    /// A guarded window's Ctrl+F8, which the supervisor pressed: the reader changes her rights in its editor
    /// and presses its OK; then she closes it.
    void rightsEditorOf(Window& window, const QString& road, Found& found) {
        clerk.switchTo("RightsEditor");
        Window& editor = clerk.window();
        const QStringList before = written();
        readerChangesHerRights();
        if (pressOn(editor))
            found.readerRefused << road + " > RightsEditor";
        if (written() != before)
            found.readerWrote << road + " > RightsEditor";
        backTo(window);
    }

    /// The supervisor opens a register's browse, and the reader tries its writing ways; then the supervisor,
    /// back, leaves its questions waiting, and at last a change begun with F4, a form with an edit typed or a
    /// row edited in place, which the reader presses on, saves and moves from.
    void browseLeftOpen(Window& browse, const QString& road, Found& found, bool editsRights = false) {
        logInTheReader();
        if (editsRights)
            rightsEditorOf(browse, road, found);
        clerk.switchTo(browse.procedure());
        QStringList before = written();
        found.tried << tryWriting(road);
        if (written() != before)
            found.readerWrote << road;
        logInTheSupervisor();
        if (!isOpen(browse))
            return;
        clerk.switchTo(browse.procedure());
        questionsOf(browse, road, found);
        if (!isOpen(browse) || &clerk.window() != &browse)
            return;

        clerk.key(Qt::Key_F4);
        Window& changing = clerk.window();
        const bool isForm = &changing != &browse && changing.spec().kind == WindowKind::Form && typeAnEdit();
        const bool isRow = &changing == &browse && browse.isEditingRow();
        if (!isForm && !isRow)
            return backTo(browse);
        const QString way = road + (isForm ? ": form" : ": row");
        if (isRow)
            clerk.type("7");
        logInTheReader();
        clerk.switchTo(changing.procedure());
        before = written();
        std::vector<std::function<void()>> presses;
        if (isForm) {
            presses.emplace_back([&] { clerk.press("OK"); });
            for (const Tool move : {Tool::Next, Tool::Previous, Tool::First, Tool::Last})
                if (changing.offers(move))
                    presses.emplace_back([&, move] { clerk.press(move); });
        } else {
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down})
                presses.emplace_back([&, key] { clerk.key(key); });
        }
        for (const auto& press : presses)
            if (isOpen(changing)) {
                press();
                if (answerUntilBack(changing))
                    found.readerRefused << way;
            }
        if (written() != before)
            found.readerWrote << way;

        logInTheSupervisor();
        if (!isOpen(changing))
            return;
        clerk.switchTo(changing.procedure());
        // A row whose saving was refused is left as it was stored; he begins it again.
        if (isRow && !browse.isEditingRow())
            clerk.key(Qt::Key_F4).type("7");
        before = written();
        // The form's OK, or the row's ways to be saved.
        presses.resize(isForm ? 1 : presses.size());
        for (const auto& press : presses)
            if (isOpen(changing)) {
                press();
                if (answerUntilBack(changing))
                    found.supervisorRefused << way;
            }
        if (written() != before)
            found.supervisorWrote << way;
    }

    /// Types over the last entry of the form in front that takes letters.
    bool typeAnEdit() {
        // From the last, since a key or a login comes first.
        const auto entries = clerk.window().widget().findChildren<QLineEdit*>();
        for (QLineEdit* entry : entries | std::views::reverse) {
            if (!entry->isVisible() || !entry->isEnabled() || entry->isReadOnly())
                continue;
            entry->setFocus();
            clerk.key(QKeySequence::SelectAll).type("Trocado");
            if (entry->text().contains("Trocado"))
                return true;
        }
        return false;
    }

    /// The supervisor's dialog, filled, which the reader presses on; then the supervisor, back, presses on.
    void dialogLeftOpen(Window& window, const QString& command, Found& found) {
        const QStringList before = written();
        const bool editsRights = window.procedure() == "RightsEditor";
        if (editsRights)
            readerChangesHerRights();
        if (readerMayNot(command, window) && pressOn(window))
            found.readerRefused << command;
        if (written() != before)
            found.readerWrote << command;

        logInTheSupervisor();
        if (isOpen(window)) {
            clerk.switchTo(window.procedure());
            const QStringList now = written();
            if (pressOn(window))
                found.supervisorRefused << command;
            else if (written() != now)
                found.supervisorWrote << command;
        }
        // He has confirmed the rights that she gave herself; she gets hers back for the rest of the walk.
        if (editsRights)
            Supervision{store, supervisor.number}.setRights(reader.number, mainArea, reportsRights);
    }

    /// What closes a dialog without its OK: its "Cancela", "Não" or "Fecha", and its close box.
    std::vector<std::pair<QString, std::function<void()>>> closings() {
        std::vector<std::pair<QString, std::function<void()>>> ways;
        for (const char* button : {"Cancela", "Não", "Fecha", "Fechar", "Saída"})
            if (hasButton(button)) {
                ways.emplace_back(button, [this, button] { clerk.press(button); });
                break;
            }
        if (clerk.window().spec().closeBox)
            ways.emplace_back("close box", [this] { clerk.closeWindow(); });
        return ways;
    }

    /// Starts a command as the supervisor, and fills its window, which is in front. Null when it opens none.
    Window* startFilled(const QString& command) {
        frame.start(command);
        clerk.settle();
        Window* front = session.activeWindow();
        if (front && clerk.message().isEmpty())
            fill(*front);
        return front;
    }

    void endAll() {
        session.halt();
        clerk.settle();
    }

    /// Opens each command's window as the supervisor, fills it, and lets the reader press on; then the
    /// supervisor, back, presses on, and leaves a question waiting for the reader where his press asks one. A
    /// guarded window has its rights editor left open too. A dialog that the reader may not use is opened
    /// again for each way that closes it without its OK, and a register's browse behind one is walked as one
    /// in front.
    Found walkLeftOpen(const QStringList& commands) {
        Found found;
        static const QStringList aside{"ChangeLogin", "LockScreen", "Close"};
        for (const QString& command : commands) {
            if (aside.contains(command))
                continue;
            Window* front = startFilled(command);
            if (!front) {
                found.openedNothing << command;
                endAll();
                continue;
            }
            Window& window = *front;
            if (!clerk.message().isEmpty()) {
                // A question that it begins with, left waiting.
                logInTheReader();
                const QStringList before = written();
                clerk.switchTo("MessageWindow");
                if (pressOn(window, [&] { pressIfThere(yes()); }))
                    found.answersRefused << command;
                if (written() != before)
                    found.readerWrote << command;
                endAll();
                continue;
            }
            if (window.spec().guarded)
                clerk.key(Qt::CTRL | Qt::Key_F8);
            const bool editsRights = session.activeWindow() && clerk.procedure() == "RightsEditor" &&
                                     window.procedure() != "RightsEditor";
            const bool isBrowse = dynamic_cast<RecordBrowse*>(&window) != nullptr;
            const QString procedure = window.procedure();
            const bool hasBehind = browseBehind(window).has_value();
            const bool mayNot = readerMayNot(command, window);
            if (isBrowse) {
                browseLeftOpen(window, command, found, editsRights);
            } else {
                logInTheReader();
                if (editsRights)
                    rightsEditorOf(window, command, found);
                clerk.switchTo(procedure);
                dialogLeftOpen(window, command, found);
            }
            endAll();
            if (!isBrowse && mayNot)
                leftToClose(command, found);
            if (!isBrowse && hasBehind)
                behind(command, found);
        }
        return found;
    }

    /// A dialog filled by the supervisor, closed by the reader in each way but its OK.
    void leftToClose(const QString& command, Found& found) {
        Window* front = startFilled(command);
        if (!front)
            return;
        const auto ways = closings();
        endAll();
        for (const auto& [name, close] : ways) {
            Window* window = startFilled(command);
            logInTheReader();
            clerk.switchTo(window->procedure());
            const QStringList before = written();
            if (window->procedure() == "RightsEditor")
                readerChangesHerRights();
            close();
            // What the close asks, or tells, once the window may already be gone.
            for (int step = 0; step < 4 && !clerk.message().isEmpty(); ++step)
                if (!pressIfThere(isRefusal(clerk.message()) ? QString{"Ok"} : yes()))
                    escape();
            if (written() != before)
                found.readerWrote << command + ": " + name;
            logInTheSupervisor();
            endAll();
        }
    }

    /// The register's browse that the OK of the supervisor's dialog opens, left open.
    void behind(const QString& command, Found& found) {
        Window* front = startFilled(command);
        if (front) {
            clerk.press("Sim");
            if (Window* browse = session.activeWindow();
                browse && browse != front && dynamic_cast<RecordBrowse*>(browse) && clerk.message().isEmpty())
                browseLeftOpen(*browse, command + " > " + browse->procedure(), found);
        }
        endAll();
    }

    const Operator reader;
    const QString password;
    const QString returnFile = sandbox.path("data/CB231200.RET");
    int calibrations = 0;
    /// Where the mails go, so that the windows that send them open.
    const SmtpServer mail;
};

struct LeftOpenWalk : Sharded<8, LeftOpen> {};

TEST_P(LeftOpenWalk, WritesOnlyForWhoeverIsLoggedInAtTheMomentOfWriting) {
    pushesOn = true;
    // The frame's Ctrl+F8 too, which no menu lists.
    const QStringList commands = shard(menuCommands() << "EditRights");
    const Found found = walkLeftOpen(commands);

    EXPECT_THAT(found.readerWrote, testing::IsEmpty());
    EXPECT_THAT(writingWays(found.tried), testing::IsEmpty());
    EXPECT_THAT(found.supervisorRefused, testing::IsEmpty());
    // Only what acts at once and is over leaves nothing open: the frame's own commands, and a key's
    // rebuilding.
    static const QRegularExpression atOnce{
        "^(Cut|Copy|Paste|Tile|Cascade|ArrangeIcons|MenuTheme:.+|VerificaVersao|"
        "ReprocessExposedKey|ReprocessExposedKeyBck)$"};
    for (const QString& command : found.openedNothing)
        EXPECT_TRUE(atOnce.match(command).hasMatch()) << command.toStdString();
    // The rights editors, the frame's and a guarded window's, refused the reader the rights that she gave
    // herself. So did each register's form with an edit typed, each row begun and each deletion left to be
    // confirmed, in front or behind a dialog, and the windows that only open with a mail account.
    for (const QString way :
         {"EditRights", "ExclusaoLancamentos > RightsEditor", "PesquisaLocadores: form",
          "PesquisaRecibos: row", "Fechamento_mes: row", "LimitaRecibos_1 > PesquisaRecibos_atra: row",
          "LimitaRecibos_1 > PesquisaRecibos_atra: F6 Exclui",
          "SelecionaBalancete > PesquisaBalancete: F6 Exclui", "Envia_boletos_email", "Envia_transf_bancaria",
          "AjustaBloquetos", "AjustaCheques"})
        if (commands.contains(way.section(QRegularExpression{"[:>] "}, 0, 0).trimmed()))
            EXPECT_TRUE(found.readerRefused.contains(way) || found.answersRefused.contains(way))
                << way.toStdString();
    // The supervisor, back, saved them, or was asked again to confirm a deletion.
    for (const QString way :
         {"EditRights", "PesquisaLocadores: form", "PesquisaImoveis: form", "PesquisaLocatarios: form",
          "SelecionaBalancete > PesquisaBalancete: form", "LimitaRecibos_1 > PesquisaRecibos_atra: row"})
        if (commands.contains(way.section(QRegularExpression{"[:>] "}, 0, 0).trimmed()))
            EXPECT_TRUE(found.supervisorWrote.contains(way)) << way.toStdString();
    for (const QString way : {"PesquisaLocadores: F6 Exclui", "PesquisaRecibos: F6 Exclui"})
        if (commands.contains(way.section(u':', 0, 0)))
            EXPECT_TRUE(found.answersRefused.contains(way) && found.supervisorAsked.contains(way))
                << way.toStdString();
    // Each window that the reader may not open refused his OK, and wrote for the supervisor when he was back.
    for (const QString command :
         {"ExclusaoLancamentos", "CalculoTaxaADM_ISS", "Gera_cobranca", "Exclusao_cobranca",
          "Atualiza_saldos", "TransfereLancamentosBala", "BaixaArquivoRetornoCNAB400", "GeraRemessaCNAB400"})
        if (commands.contains(command)) {
            EXPECT_TRUE(found.readerRefused.contains(command)) << command.toStdString();
            EXPECT_TRUE(found.supervisorWrote.contains(command)) << command.toStdString();
        }
    // The sample agency's labels are all marked: only "Desmarca" has something to write.
    for (const QString way : {"PesquisaLocadores: Desmarca", "PesquisaLocatarios: Desmarca"})
        if (commands.contains(way.section(u':', 0, 0))) {
            EXPECT_TRUE(found.answersRefused.contains(way)) << way.toStdString();
            EXPECT_TRUE(found.supervisorWrote.contains(way)) << way.toStdString();
        }
    RecordProperty("refused", (found.readerRefused + found.answersRefused).join("; ").toStdString());
    for (const QString& way : found.readerRefused + found.answersRefused)
        std::cout << "refused to the reader: " << way.toStdString() << '\n';
    for (const QString& way : found.supervisorWrote)
        std::cout << "wrote for the supervisor: " << way.toStdString() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Shards, LeftOpenWalk, testing::Range(0, 8));

TEST_F(LeftOpen, AFeeRunsQuestionLeftWaitingIsAnsweredInVain) {
    const auto openFeeRun = [&] {
        frame.start("CalculoTaxaADM_ISS");
        clerk.settle();
        fill(clerk.window());
    };
    const QStringList before = rowsOf(store);
    openFeeRun();
    clerk.press("Sim").answer("taxas lançadas em 31/12/2026");
    ASSERT_NE(rowsOf(store), before) << "the fees were posted";

    // The same period once more, on another day: the supervisor is asked before its fees are replaced.
    openFeeRun();
    clerk.fill("As taxas devem ser incluídas em", "04/01/2027").press("Sim");
    ASSERT_THAT(clerk.message().toStdString(), testing::HasSubstr("Substituir?"));
    Window& run = clerk.window();
    logInTheReader();
    const QStringList rows = rowsOf(store);
    const qsizetype processes = clerk.processes().size();
    clerk.switchTo("CalculoTaxaADM_ISS").answer("Substituir?", "Sim").answer(refusal);
    EXPECT_EQ(rowsOf(store), rows);
    EXPECT_EQ(clerk.processes().size(), processes) << "no process ran";
    EXPECT_FALSE(isOpen(run));
}

TEST_F(LeftOpen, TheRightsEditorLeftOpenChangesNoRightsForWhoeverLogsInAfter) {
    // The frame's Ctrl+F8, and a guarded window's; the reader changes her own rights there.
    const std::vector<std::tuple<QString, std::function<void()>, std::vector<std::pair<QString, bool>>>>
        roads{
            {mainArea, [&] { frame.start("EditRights"); }, {{"Dados", true}, {"Exclui lançamentos", true}}},
            {"Acesso_rapido",
             [&] {
                 treeLeaves();
                 clerk.switchTo("Acesso_rapido").key(Qt::CTRL | Qt::Key_F8);
             },
             {{"Access", false}}},
        };
    for (const auto& [area, open, ticks] : roads) {
        const unsigned before = rightsOf(store, reader.number, area);
        open();
        clerk.settle().switchTo("RightsEditor");
        logInTheReader();
        clerk.switchTo("RightsEditor").click("ANA");
        for (const auto& [right, on] : ticks)
            clerk.tick(right, on);
        clerk.press("OK").answer("Somente um supervisor");
        EXPECT_EQ(clerk.procedure(), "RightsEditor") << area.toStdString();
        EXPECT_EQ(rightsOf(store, reader.number, area), before) << area.toStdString();

        // Back, the supervisor finds the window at work, with what it shows.
        logInTheSupervisor();
        clerk.switchTo("RightsEditor").press("OK");
        EXPECT_NE(rightsOf(store, reader.number, area), before) << area.toStdString();
        session.halt();
        clerk.settle();
    }
}

TEST_F(LeftOpen, ACalibrationLeftOpenKeepsNoPositionsForWhoeverLogsInAfterHoweverItCloses) {
    for (const auto& [command, formulario, yes, no] :
         {std::tuple{"AjustaBloquetos", formularioDoBoleto(), "OK", "Cancela"},
          {"AjustaCheques", formularioDeCheque(), "Sim", "Não"}}) {
        const QString entry = u'?' + formulario.campos.front().chave + u'X';
        const auto positionNow = [&] {
            return posicoesEmVigor(formulario).campos.at(formulario.campos.front().chave).x;
        };
        const int before = positionNow();
        const auto openAndLeave = [&] {
            frame.start(command);
            clerk.settle().fill(entry, QString::number(before + 111));
            logInTheReader();
            clerk.switchTo(command);
        };
        // Each way closes it, but the OK, which is refused and leaves it open to be closed.
        const std::vector<std::pair<QString, std::function<void()>>> closings{
            {yes, [&] { clerk.press(yes).answer(refusal).press(no); }},
            {no, [&] { clerk.press(no); }},
            {"close box", [&] { clerk.closeWindow(); }},
            {"Esc", [&] { clerk.key(Qt::Key_Escape); }},
        };
        for (const auto& [way, close] : closings) {
            openAndLeave();
            close();
            clerk.answer(refusal);
            EXPECT_FALSE(session.activeWindow()) << command << ": " << way.toStdString();
            EXPECT_EQ(positionNow(), before) << command << ": " << way.toStdString();
            logInTheSupervisor();
        }
        // Back, the supervisor's close keeps what it shows.
        openAndLeave();
        clerk.press(yes).answer(refusal);
        logInTheSupervisor();
        clerk.switchTo(command).press(no);
        EXPECT_EQ(positionNow(), before + 111) << command;
    }
}

} // namespace
} // namespace varenso
