/*
 * Drives the query window and the print preview as a clerk would, and checks what appears on the
 * screen, in the database and on paper. open() chooses a table, setMode(), setCriterion() and
 * setAction() fill the grid through its widgets, and "Executa" runs it. A delete goes through a
 * question, a preview and a second question before any row is removed. The preview tests make
 * their own report of numbered pages, so the printed text tells which pages came out and in what
 * order.
 */
#include "audit/rules/audit_triggers.h"
#include "base/ini_file.h"
#include "core/opening.h"
#include "core/tables/audit.h"
#include "core/tables/ledger.h"
#include "core/tables/people.h"
#include "core/tables/support.h"
#include "frame/help/help.h"
#include "listings/query/rules/offered_tables.h"
#include "listings/query/rules/saved_queries.h"
#include "listings/query/windows/mode_faces.h"
#include "listings/query/windows/print_range_choice.h"
#include "listings/query/windows/qbe_consulta.h"
#include "print/report.h"
#include "services/access.h"
#include "support/window_test.h"

#include <QComboBox>
#include <QStatusBar>
#include <QTest>

namespace varenso {
namespace {

using testing::ElementsAre;

class QueryWindows : public WindowTest {
protected:
    // CARLA gets property 1, ANA 2 and BENTO 3, each with one ledger line of 100. The names are
    // out of order so that sorting shows, and two of the three have situacao "D".
    QueryWindows() {
        for (int code = 0;
             const auto& [name, situacao] : {std::pair{"CARLA", "D"}, {"ANA", "A"}, {"BENTO", "D"}}) {
            store.insert(
                Locatario{.codigoimov = ++code, .sequenciai = 1, .nomelocata = name, .situacao = situacao});
            store.insert(Lancamento{.codigoimovel = code, .valor = 100});
        }
    }

    // The table is remembered because cell() works out column numbers from it, so open() must come
    // before the helpers that take a field.
    void open(const Table& chosen) {
        table = &chosen;
        clerk.start(QbeConsulta).choose("Arquivo", chosen.label());
    }

    template <class W>
    W& part(const QString& name = {}) {
        // An empty name matches any child of type W, which suits widgets that the window has once,
        // such as the status bar.
        W* found = clerk.window().widget().findChild<W*>(name);
        if (!found)
            throw std::runtime_error{"there is no " + name.toStdString()};
        return *found;
    }

    template <class W>
    W& cell(const char* kind, const Field& field, int row = 1) {
        // Widgets of the grid are named by kind, column and row, both counted from 1: the third
        // field of the table has its first criterion in "criterion 3 1".
        const auto column = std::ranges::find(table->fields, &field) - table->fields.begin() + 1;
        return part<W>(QString{"%1 %2 %3"}.arg(kind).arg(column).arg(row));
    }

    void setCriterion(const Field& field, const QString& text) {
        // The old text is selected first, so that typing replaces it instead of adding to it.
        cell<QLineEdit>("criterion", field).setFocus();
        clerk.key(QKeySequence::SelectAll).type(text);
    }

    void setMode(const Field& field, QbeMode mode) {
        // The popup exists only once the events have been handled, hence the settle() before it is
        // looked up. Its buttons follow the order of the modes, with mode 1 at index 0.
        Q_EMIT cell<QWidget>("mode", field).customContextMenuRequested({});
        clerk.settle();
        QApplication::activePopupWidget()
            ->findChildren<QAbstractButton*>()
            .at(qToUnderlying(mode) - 1)
            ->click();
        clerk.settle();
    }

    void setAction(QbeAction action) {
        // The signal is sent directly, as if the clerk had picked the entry, because setting the
        // index from code would not emit activated().
        Q_EMIT part<QComboBox>("action").activated(qToUnderlying(action));
        clerk.settle();
    }

    // The first zone holds the name of the query and the second its state, so "|Alterado" is a
    // changed query without a name.
    QString status() {
        QStringList zones;
        for (const QLabel* zone : part<QStatusBar>().findChildren<QLabel*>())
            zones << zone->text();
        return zones.join(u'|');
    }

    void preview(int pages) {
        Report report;
        for (int page = 1; page <= pages; ++page) {
            Band band = report.band();
            band.text({0, 0}, QString::number(page));
            report.print(band);
            report.newPage();
        }
        clerk.start(PrintRangeChoice, report.finish());
    }

    QString printedPages() { return printed().lines().join(u' '); }

    const Table* table = nullptr;
};

TEST_F(QueryWindows, TheViewFollowsTheGridAndLocates) {
    open(LOCT::table);
    clerk.press("Executa").answer("nenhuma coluna para mostrar");
    setMode(LOCT::nomelocata, QbeMode::OnUp);
    cell<QAbstractButton>("mode", LOCT::sequenciai).click();
    part<QAbstractButton>("Move Column Left 4").click();
    clerk.press("Executa");
    // The tenants come by name although CARLA was stored first. Typing "c" then moves the
    // highlight to the first name that begins with it.
    EXPECT_THAT(clerk.lines(), ElementsAre("ANA|1", "BENTO|1", "CARLA|1"));
    EXPECT_EQ(clerk.type("c").highlighted(), "CARLA|1");

    // "Cancelar" keeps both the table and the changes, while "Não" gives up the changes and goes
    // on to the new table.
    clerk.press("OK")
        .choose("Arquivo", "BANCOS")
        .answer("Você fez modificações em nova consulta.", "Cancelar");
    EXPECT_EQ(clerk.text("Arquivo"), "LOCATARIO");
    EXPECT_EQ(status(), "|Alterado");
    clerk.choose("Arquivo", "BANCOS").answer("Você fez modificações", "Não");
    EXPECT_EQ(clerk.text("Arquivo"), "BANCOS");
    EXPECT_FALSE(clerk.isEnabled("Exclui linha"));
    // The grid starts with one row, which cannot be taken out, so one press fewer than mostQbeRows
    // fills it.
    for (int row = 2; row <= mostQbeRows; ++row)
        clerk.press("Inclui linha");
    EXPECT_FALSE(clerk.isEnabled("Inclui linha"));
}

TEST_F(QueryWindows, F1ExplainsTheOrderAndTheFilterBesideTheGuide) {
    // The help is attached before the window opens, so that F1 has something to answer it.
    attachHelp(session);
    open(LOCT::table);
    EXPECT_EQ(clerk.key(Qt::Key_F1).procedure(), "QbeAjuda");
}

TEST_F(QueryWindows, AnUnsortedViewReadsOnToTheLastRow) {
    Transaction transaction{store};
    for (int line = 3; line < 6000; ++line)
        store.insert(Lancamento{.valor = 1});
    transaction.commit();
    open(BAL::table);
    setMode(BAL::valor, QbeMode::OnSum);
    clerk.press("Executa");
    EXPECT_EQ(clerk.text("Registros"), "6000");
    EXPECT_EQ(clerk.highlighted(), "6.297,00");
    EXPECT_EQ(clerk.press("Último registro").highlighted(), "1,00");
}

TEST_F(QueryWindows, ADeleteAsksTwiceAndIsAudited) {
    // The callback fails the test if it is ever called.
    auditRegisters(database, [](const QString&) { ADD_FAILURE(); });
    std::vector<Icon> sounds;
    session.hooks.sounded = [&](Icon icon) { sounds.push_back(icon); };
    open(LOCT::table);
    setMode(LOCT::nomelocata, QbeMode::On);
    // A criterion that cannot be read must stop the delete before its first question, with a
    // single sound and no row lost.
    setCriterion(LOCT::situacao, "1; DROP TABLE x");
    setAction(QbeAction::Delete);
    clerk.press("Executa").answer("Erro no filtro em");
    EXPECT_EQ(store.select<Locatario>().count(), 3);
    EXPECT_THAT(sounds, ElementsAre(Icon::Exclamation));

    setCriterion(LOCT::situacao, "'D'");
    setAction(QbeAction::Delete);
    // Leaving the preview without printing does not call the delete off; the last question still
    // follows, now with the number of rows.
    clerk.press("Executa").answer("Você está para excluir", "Sim").press("Sai sem imprimir");
    clerk.answer("(2 registros de LOCATARIO)", "Sim");
    EXPECT_THAT(sounds, ElementsAre(Icon::Exclamation, Icon::Exclamation, Icon::Exclamation));
    EXPECT_EQ(store.select<Locatario>().count(), 1);
    EXPECT_EQ(store.select<Locatario>().first()->nomelocata, "ANA");
    // As the tenants' register deletes them: the lines of a property left with no tenant go with them.
    EXPECT_EQ(store.select<Lancamento>().count(), 1);
    // Two tenants went, and two entries with "EX" are expected. The action is then back at its
    // first entry, so another "Executa" does not delete again.
    EXPECT_EQ(store.select(AUD::table).where(AUD::operation == QString{"EX"}).count(), 2);
    EXPECT_EQ(part<QComboBox>("action").currentIndex(), 0);
}

TEST_F(QueryWindows, ADeleteGoesWithTheRightsOfWhoeverIsLoggedInWhenTheRowsGo) {
    ensureFirstOperator(store);
    const Operator supervisor = operators(store).front();
    Supervision supervision{store, supervisor.number};
    const Operator reader = supervision.add({.login = "ANA", .name = "Ana"});
    supervision.setRights(reader.number, mainArea, accessRight | Relatorios);

    // The supervisor may delete, so both questions are reached. The login changes before the
    // second answer, and the rights that count are those of the user at that moment, not of the
    // one who opened the window.
    session.user = supervisor;
    open(LOCT::table);
    setMode(LOCT::nomelocata, QbeMode::On);
    setCriterion(LOCT::situacao, "'D'");
    setAction(QbeAction::Delete);
    clerk.press("Executa").answer("Você está para excluir", "Sim").press("Sai sem imprimir");
    // "Troca Login" while the last question waits.
    session.user = reader;
    clerk.answer("(2 registros de LOCATARIO)", "Sim");
    clerk.answer("Você não tem o direito de excluir registros de LOCATARIO.");
    EXPECT_EQ(store.select<Locatario>().count(), 3);
}

TEST_F(QueryWindows, ASavedDeleteComesBackAsAView) {
    open(LOCT::table);
    setMode(LOCT::nomelocata, QbeMode::OnDown);
    setCriterion(LOCT::situacao, "'D'");
    setAction(QbeAction::Delete);
    // The apostrophe in the name comes back as a double quote, as the status below shows.
    clerk.press("Grava QBE corrente").fill("Nome da QBE", "d'água").press("Ok").press("Saida");
    // A saved query takes 16 records for each column, including the one column that is not a
    // field, even though only one row of the grid was used.
    EXPECT_EQ(Store{openProgramDatabase()}.select<SavedQueryCell>().count(),
              16 * (recordFields(LOCT::table).size() + 1));

    clerk.start(QbeConsulta).press("Abre QBE gravada").click("LOCATARIO").press("Ok");
    EXPECT_EQ(status(), QString{"d\"água|"});
    // The query was saved as a delete, but "Executa" shows the rows at once, without a question.
    // They are the two with "D", by descending name.
    EXPECT_THAT(clerk.press("Executa").lines(), ElementsAre("CARLA", "BENTO"));

    clerk.press("OK")
        .press("Abre QBE gravada")
        .click("LOCATARIO")
        .press("Exclui")
        .answer("Deseja excluir a QBE", "Sim");
    // The deleted query can no longer be loaded. The grid on the screen stays, but has lost its
    // name and counts as changed.
    clerk.press("Ok").answer("Não foi possível localizar a QBE.");
    EXPECT_EQ(status(), "|Alterado");
}

TEST_F(QueryWindows, ASaveThatFailsKeepsTheStoredQueryAndTheChanges) {
    open(LOCT::table);
    setMode(LOCT::nomelocata, QbeMode::On);
    clerk.press("Grava QBE corrente").fill("Nome da QBE", "inquilinos").press("Ok");
    setMode(LOCT::situacao, QbeMode::On);
    {
        // The transaction of the other store blocks the save, and ends with this block, before the
        // stored query is read.
        Store otherWorkstation{openProgramDatabase()};
        const Transaction busy{otherWorkstation};
        clerk.press("Grava QBE corrente").answer("Update transação cancelada");
    }
    EXPECT_EQ(status(), "inquilinos|Alterado");
    const QbeGrid stored = LoadQbeQuery("inquilinos").value();
    // The first save had one column shown and the failed one would have made it two, so one proves
    // that the stored query is still the first.
    EXPECT_EQ(std::ranges::count(stored.columns, QbeMode::On, [](const QbeColumn& c) { return c.modes[0]; }),
              1);
}

TEST_F(QueryWindows, OptionsCountAtOnceButOnlyOkWritesThem) {
    const IniFile file{R"(.\QBESetup.INI)"};
    clerk.start(QbeConsulta).press("Opções").fill("Rodapé", "20").press("Cancela");
    EXPECT_FALSE(file.has("QBE Setup", "Report buttom"));
    // The 20 is not typed again. It was kept in the window's settings in spite of "Cancela", and
    // this "OK" writes it with the rest.
    clerk.press("Opções").tab("Texto do relatório").press("Estabelece texto padrão").press("OK");
    EXPECT_EQ(file.number("QBE Setup", "Report buttom"), 20);
    EXPECT_EQ(file.text("QBE Setup", "Report text2"), "Hora:");
    EXPECT_EQ(file.number("QBE Setup", "View color3"), 8454143);
}

TEST_F(QueryWindows, ThePreviewPagesByGridAndPrintsTheMarkedCurrentPage) {
    preview(10);
    clerk.press("Miniaturas");
    // The press picks a layout in the popup. The next step goes from page 1 to page 7, so six
    // pages are shown at a time, and the last four end the report.
    QTest::mousePress(QApplication::activePopupWidget(), Qt::LeftButton, {}, {50, 30});
    EXPECT_EQ(clerk.settle().press("Próxima(s) página(s)").procedure(), "PreviewReportPages");
    EXPECT_EQ(status(), QString{"Págs. 7-10 de 10|S/ Zoom"});
    EXPECT_FALSE(clerk.isEnabled("Próxima(s) página(s)"));

    clerk.press("Salta para a página").fill("Pág.", "3").press("OK").key(Qt::Key_Plus);
    // The mark is toggled on page 3 and two steps down lead to page 5. The range then ends at 9
    // instead of 10, but "Página corrente" prints the page in view.
    clerk.press("Marca ou desmarca esta página").key(Qt::Key_PageDown).key(Qt::Key_PageDown);
    EXPECT_EQ(status(), QString{"Pág. 5 de 10|Zoom (Larg. página)"});
    clerk.press("Imprime o relatório");
    EXPECT_EQ(clerk.text("Até a pág."), "9");
    clerk.choose("?Extent", "Página corrente").press("OK");
    EXPECT_EQ(printedPages(), "5");
}

TEST_F(QueryWindows, RangesCopiesAndGivingUp) {
    preview(4);
    clerk.press("Imprime o relatório").press("Sai sem imprimir");
    EXPECT_FALSE(hasPrinted());

    preview(2);
    clerk.press("Imprime o relatório").fill("Cópias", "3").press("OK");
    // Without collating, the copies of one page follow each other.
    EXPECT_EQ(printedPages(), "1 1 1 2 2 2");

    preview(4);
    clerk.press("Imprime o relatório").choose("?Extent", "Intervalo de páginas");
    // An end before the start pulls the start down with it, so the range never runs backwards: 4
    // to 2 becomes 2 to 2.
    EXPECT_EQ(clerk.fill("Da página", "4").fill("Até a pág.", "2").text("Da página"), "2");
    clerk.fill("Até a pág.", "3").fill("Cópias", "2").tick("Colagem").press("OK");
    EXPECT_EQ(printedPages(), "2 3 2 3");
}

} // namespace
} // namespace varenso
