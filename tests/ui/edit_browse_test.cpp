/*
 * Edits the rows of a list in its own cells, then checks both what the window shows and what the
 * store holds. The fixture fills the store and opens the list through the clerk, which sends keys
 * and clicks and answers the message boxes. A row being edited stays in the window until something
 * saves it, so the tests read the store separately. The session's user decides whether editing and
 * writing are allowed, and the last tests change that user.
 */
#include "core/integrity.h"
#include "core/tables/financial.h"
#include "support/window_test.h"
#include "ui/kit/edit_browse.h"

#include <QTableView>
#include <QTest>

using testing::ElementsAre;

namespace varenso {
namespace {

Task<> Payees(Activity& activity) {
    EditBrowse<Favorecido> browse{activity, {"Payees", "Favorecidos"}};
    // Gives focus somewhere to go outside the list. The variable lives in the coroutine's frame,
    // so it lasts while run() is suspended.
    int unused = 0;
    browse.entry("Outro:", unused);
    browse.mainList().order({}, FAV::chave_01).setLines(3);
    browse.cell("Código:", FAV::cod_favorec);
    // With the name "?" the condition is false, and Tab does not leave the cell.
    browse.cell("Nome:", FAV::nome_favore).holdUnless([&] { return browse.row().nome_favore != "?"; });
    browse.cell("Banco:", FAV::codigobanc, "@n3");

    static constexpr const Field* required[] = {&FAV::cod_favorec, &FAV::nome_favore};
    browse.require(required);
    // isStored() tells a row read from the store, which is updated, from a new one, which is
    // inserted.
    browse.saveWith([](Store& store, Favorecido& payee) {
        payee.isStored() ? UpdateWithIntegrity(store, payee) : store.insert(FAV::table, payee);
        return true;
    });
    co_await browse.run();
}

class InPlace : public WindowTest {
protected:
    InPlace() {
        for (const int code : {10, 20, 30})
            store.insert(Favorecido{.cod_favorec = code, .nome_favore = "Ana"});
        clerk.start(Payees);
    }

    // Reads the store and not the window, so an edit that is still open does not appear here.
    QStringList stored() {
        QStringList rows;
        for (const Favorecido& payee : store.select(FAV::chave_01))
            rows << QString{"%1 %2"}.arg(payee.cod_favorec).arg(payee.nome_favore);
        return rows;
    }
    bool isEditing() { return clerk.window().isEditingRow(); }

    /// A supervisor, and an operator of the reports who may not write in the registers.
    std::pair<Operator, Operator> supervisorAndReader() {
        ensureFirstOperator(store);
        const Operator supervisor = operators(store).front();
        Supervision supervision{store, supervisor.number};
        const Operator reader = supervision.add({.login = "ANA", .name = "Ana"});
        supervision.setRights(reader.number, mainArea, accessRight | Relatorios);
        return {supervisor, reader};
    }
    // visualRect() gives viewport coordinates, so the click must go to the viewport and not to the
    // view itself.
    void doubleClick(int line, int column) {
        QTableView& view = *clerk.window().widget().findChild<QTableView*>();
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                           view.visualRect(view.model()->index(line, column)).center());
        clerk.settle();
    }
};

} // namespace

TEST_F(InPlace, ArrowsSaveAndGoOnAndEscAbandons) {
    // Down saves the row and opens the next one in the same column: Bia goes to 10 and Caio to 20.
    // Escape then drops Perdido, and 30 stays Ana.
    clerk.key(Qt::Key_F4).key(Qt::Key_Tab).type("Bia").key(Qt::Key_Down).type("Caio").key(Qt::Key_Down);
    clerk.type("Perdido").key(Qt::Key_Escape);
    EXPECT_THAT(stored(), ElementsAre("10 Bia", "20 Caio", "30 Ana"));
    EXPECT_EQ(clerk.highlighted(), "000030|Ana|0");

    clerk.key(Qt::Key_F2).fill("Código", "5").type("Dora").key(Qt::Key_Down);
    EXPECT_EQ(clerk.highlighted(), "000000||0") << "a new row is followed by another";
    // Down on a new row left blank ends the editing and inserts nothing.
    clerk.key(Qt::Key_Down);
    EXPECT_FALSE(isEditing());
    EXPECT_THAT(stored(), ElementsAre("5 Dora", "10 Bia", "20 Caio", "30 Ana"));

    clerk.key(Qt::Key_Insert).fill("Código", "1").type("Eva\n");
    EXPECT_EQ(clerk.highlighted(), "000001|Eva|0") << "the list goes to the row's place";
    clerk.key(Qt::Key_Delete).answer("excluir o registro iluminado");
    EXPECT_EQ(stored().size(), 4);
}

TEST_F(InPlace, TabPastTheLastCellAsksAndGoingElsewhereSaves) {
    const QString question = "Deseja gravar as alterações deste registro?";
    // Cancelar goes back to the row, so a second Tab asks again; Não then drops Bia.
    clerk.key(Qt::Key_F4).fill("Nome", "Bia").key(Qt::Key_Tab).answer(question, "Cancelar");
    clerk.key(Qt::Key_Tab).answer(question, "Não");
    EXPECT_EQ(clerk.highlighted(), "000010|Ana|0");

    clerk.key(Qt::Key_F4).key(Qt::Key_Tab).type("Bia").focus("Outro");
    EXPECT_EQ(clerk.focused(), "Outro:");
    QTableView& view = *clerk.window().widget().findChild<QTableView*>();
    clerk.click("000020");
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                       view.visualRect(view.model()->index(1, 1)).center());
    clerk.settle().type("Caio").click("000030").key(Qt::Key_F4).key(Qt::Key_Tab).type("Dora").press("Saída");
    EXPECT_THAT(stored(), ElementsAre("10 Bia", "20 Caio", "30 Dora"));
}

TEST_F(InPlace, ARefusedRowStaysInEditingWhateverWasToFollow) {
    clerk.key(Qt::Key_F2).type("20\n");
    EXPECT_EQ(clerk.focused(), "Nome:");
    EXPECT_EQ(clerk.type("?").key(Qt::Key_Tab).focused(), "Nome:");
    // Clicking row 30 must first save the new row. Code 20 is taken, so the click is not carried
    // out and the row stays open; closing the window is stopped in the same way.
    clerk.fill("Nome", "Bia").click("000030").answer("entrada duplicada");
    EXPECT_EQ(clerk.highlighted(), "000020|Bia|0");
    clerk.closeWindow().answer("entrada duplicada").key(Qt::Key_Escape);
    EXPECT_EQ(stored().size(), 3);

    clerk.key(Qt::Key_Home).key(Qt::Key_F4).fill("Nome", "Minha");
    // Changes row 10 behind the open cell, as another workstation would. Return is then refused,
    // and the cell takes the stored name.
    Favorecido theirs = *store.find(FAV::chave_01, 10);
    store.set(theirs, FAV::nome_favore, "Deles");
    clerk.start(Payees).switchTo("Payees");
    EXPECT_EQ(clerk.text("Nome"), "Minha") << "coming back does not read the list again";
    clerk.key(Qt::Key_Return).answer("alterado por outra estação");
    EXPECT_EQ(clerk.text("Nome"), "Deles");
}

TEST_F(InPlace, AnOperatorWhoMayNotWriteEditsNoCellByAnyRoad) {
    // Set before the second window starts, so that it opens for the reader.
    session.user = supervisorAndReader().second;
    clerk.start(Payees);
    const auto roads = std::to_array<std::pair<const char*, std::function<void()>>>({
        {"double-click", [&] { doubleClick(1, 1); }},
        {"Ctrl+Enter", [&] { clerk.key(Qt::CTRL | Qt::Key_Return); }},
        {"Enter", [&] { clerk.key(Qt::Key_Return); }},
        {"F4", [&] { clerk.key(Qt::Key_F4); }},
        {"F2", [&] { clerk.key(Qt::Key_F2); }},
        {"Insert", [&] { clerk.key(Qt::Key_Insert); }},
        {"Delete", [&] { clerk.key(Qt::Key_Delete); }},
    });
    for (const auto& [road, take] : roads) {
        SCOPED_TRACE(road);
        clerk.click("000020");
        take();
        clerk.answer("Você não tem permissão de acesso a esta função.");
        EXPECT_FALSE(isEditing()) << road;
        EXPECT_THAT(stored(), ElementsAre("10 Ana", "20 Ana", "30 Ana")) << road;
    }
    EXPECT_THROW(clerk.press(Tool::Change), std::runtime_error) << "the tool bar's button is off";
}

TEST_F(InPlace, NothingIsWrittenOnceTheLoginChangesToAnOperatorWhoMayNot) {
    const auto [supervisor, reader] = supervisorAndReader();
    for (const Qt::Key key : {Qt::Key_F4, Qt::Key_F2, Qt::Key_F6}) {
        // The round before left the reader logged in. The edit must be opened by someone who may
        // write, or it would be refused before the login changes.
        session.user = supervisor;
        clerk.start(Payees).key(key);
        if (key == Qt::Key_F2)
            clerk.type("40\n");
        if (key != Qt::Key_F6)
            clerk.fill("Nome", "Bia");
        // "Troca Login" while the row, or the question, waits.
        session.user = reader;
        if (key == Qt::Key_F6)
            clerk.answer("excluir o registro iluminado");
        else
            clerk.key(Qt::Key_Return);
        clerk.answer("Você não tem permissão de acesso a esta função.");
        EXPECT_FALSE(isEditing());
        EXPECT_THAT(stored(), ElementsAre("10 Ana", "20 Ana", "30 Ana"))
            << QKeySequence{key}.toString().toStdString();
        // Ends what this round left open, so that the next one starts with its own window.
        session.halt();
        clerk.settle();
    }
}

} // namespace varenso
