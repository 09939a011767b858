/*
 * Puts lists, forms, parameter windows and process windows through whole sessions over 25 payees.
 * The procedures here are coroutines that suspend while their window waits; a list calls its form,
 * and a parameter window runs a process after each OK. The clerk acts on the window in front, so
 * the order of its chained calls is the order of the user's actions. Rights are looked up through
 * the session's user at the time of an action, which several tests use by changing that user while
 * a window waits. Tests that loop halt the session after a round or close its windows, so that the
 * next round starts clean.
 */
#include "core/tables/financial.h"
#include "support/window_test.h"
#include "ui/kit/browse.h"
#include "ui/kit/edit_browse.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"

#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>

using testing::ElementsAre;
using testing::Ne;

namespace varenso {
namespace {

// The entries are bound to the fields of form.row(), so typing changes that row and nothing
// reaches the store until the form saves it.
Task<FormResult> PayeeForm(Activity& activity, FormCall call) {
    Form<Favorecido> form{activity, {"PayeeForm"}, call};
    Favorecido& payee = form.row();
    Panel& main = form.tab("&1-Geral");
    main.entry("Código:", payee.cod_favorec).required();
    main.entry("Nome:", payee.nome_favore).required();
    Panel& bank = main.group("Conta bancária");
    bank.entry("Banco:", payee.codigobanc, "@n04");
    bank.sameLine().entry("Conta:", payee.contacorre);
    bank.options("Agência", payee.codigoagen, {{"Centro", 1}, {"Bairro", 2}});
    form.tab("&2-PIX").memo("Chave:", payee.chave_pix);
    // These words name the key in the message about a duplicate code.
    form.describeKey(FAV::chave_01, "Código do favorecido");
    form.navigationBar({{FAV::nome_favore, "Nome"}});
    co_return co_await form.run();
}

// Without a row to select from, the list is a plain register. With one, it is opened to choose:
// the chosen row is the result, or nothing if the user leaves.
Task<std::optional<Favorecido>> Payees(Activity& activity, std::optional<Favorecido> selectFrom) {
    Browse<Favorecido> browse{activity, {"Payees", "Favorecidos", 11}, selectFrom};
    auto& list = browse.mainList();
    list.column("Código:", FAV::cod_favorec).column("Nome:", FAV::nome_favore);
    // The two orders search differently: by name, a typed letter steps to the next row starting
    // with it; by code, the number is typed into an entry and ended with Return.
    list.order("&1-Nome", FAV::chave_02, Finder::step(FAV::nome_favore)).letters(FAV::nome_favore);
    list.order("&2-Código", FAV::chave_01, Finder::entry("Código:", FAV::cod_favorec));
    // The lowest byte is red and the highest blue, so 0x80FFFF is red FF, green FF, blue 80: a
    // light yellow.
    list.setRowColour(0x80FFFF);
    browse.form(PayeeForm);
    co_return co_await browse.run();
}

// The first function turns a code into its name, or nothing if no such payee exists. The second
// opens the list near the code and gives back the chosen one, or nothing if none was chosen.
const CodeLookup lookupPayee{[](Store& store, int code) {
                                 const auto payee = store.find(FAV::chave_01, code);
                                 return payee ? std::optional{payee->nome_favore} : std::nullopt;
                             },
                             [](Activity& activity, int code) -> Task<std::optional<int>> {
                                 const auto payee =
                                     co_await Payees(activity, Favorecido{.cod_favorec = code});
                                 co_return payee ? std::optional{payee->cod_favorec} : std::nullopt;
                             }};

class Kit : public WindowTest {
protected:
    Kit() {
        Transaction transaction{store};
        // Two neighbouring codes share a name, and names run against the codes: code 1 gives 'Z' -
        // 0, "Zora"; 24 and 25 both give 'Z' - 12, "Nora". So the first row by name is 24 and the
        // last is 1.
        for (int code = 1; code <= 25; ++code)
            store.insert(
                Favorecido{.cod_favorec = code, .nome_favore = QChar{'Z' - code / 2} + QString{"ora"}});
        transaction.commit();
    }

    Clerk& browse() { return clerk.start(Payees, std::nullopt); }
    // An unknown code gives the name of a blank row, so a deleted payee reads as an empty text.
    QString nameOf(int code) { return store.find(FAV::chave_01, code).value_or(Favorecido{}).nome_favore; }
};

} // namespace

TEST_F(Kit, AListPagesSeeksAndKeepsItsRowAcrossOrders) {
    EXPECT_EQ(browse().highlighted(), "000024|Nora");
    EXPECT_EQ(clerk.key(Qt::Key_PageDown).highlighted(), "000012|Tora");
    // Down on the last row stays there.
    EXPECT_EQ(clerk.key(Qt::Key_End).key(Qt::Key_Down).highlighted(), "000001|Zora");
    // Each "p" goes to the next name with that letter: first 20, then 21. The third, typed below,
    // finds no more and goes round to 20.
    EXPECT_EQ(clerk.type("pp").highlighted(), "000021|Pora");
    EXPECT_EQ(clerk.type("p").highlighted(), "000020|Pora");
    EXPECT_EQ(clerk.tab("S").highlighted(), "000014|Sora");
    // Changing the order keeps the row 14 highlighted, though its place in the list is another.
    EXPECT_EQ(clerk.tab("2-Código").highlighted(), "000014|Sora");
    EXPECT_EQ(clerk.type("7\n").lines().front(), "000007|Wora");

    clerk.press("Saída");
    EXPECT_EQ(browse().highlighted(), "000001|Zora") << "reopens on the tab last used";
}

TEST_F(Kit, AFormRefusesBlanksAndDuplicatesAndAsksBeforeDroppingChanges) {
    // The blank name is found before the store is asked, so code 3, which is taken, is not
    // complained of until the next OK.
    browse().key(Qt::Key_F2).fill("Código", "3").press("OK");
    EXPECT_EQ(clerk.focused(), "Nome:");
    clerk.fill("Nome", "Ação Ω").press("OK").answer("para a chave:Código do favorecido");
    // "Não" to abandoning keeps the form and its changes, and the OK that follows can still save
    // them.
    clerk.fill("Código", "30").choose("Agência", "Bairro").key(Qt::Key_Escape).answer("abandonar?", "Não");
    clerk.press("OK");
    // The Ω does not survive the saving; the accented letters do.
    EXPECT_EQ(clerk.highlighted(), "000030|Ação");
    EXPECT_EQ(store.find(FAV::chave_01, 30)->codigoagen, 2);

    clerk.key(Qt::Key_F6);
    clerk.answer("excluir o registro iluminado");
    EXPECT_EQ(nameOf(30), "");
    // "Ação" was the first name, so the highlight falls to the row that is first now.
    EXPECT_EQ(clerk.highlighted(), "000024|Nora");
}

TEST_F(Kit, TheSecondOfTwoWorkstationsSeesTheFirstsValues) {
    browse().key(Qt::Key_F4).fill("Nome", "Minha");
    // The form has already read row 24, so this write makes its copy out of date.
    Favorecido theirs = *store.find(FAV::chave_01, 24);
    store.set(theirs, FAV::nome_favore, "Deles");
    clerk.press("OK").answer("alterado por outra estação");
    EXPECT_EQ(clerk.text("Nome"), "Deles");
    // Ctrl+' brings back the "Minha" that the refusal replaced. This OK succeeds because the form
    // now holds the row as the other workstation left it.
    clerk.focus("Nome").key(Qt::CTRL | Qt::Key_Apostrophe).press("OK");
    EXPECT_EQ(nameOf(24), "Minha");

    // A row reached by stepping is watched as closely as the one the form opened on.
    const int stepped = clerk.key(Qt::Key_F4).press("Próximo").text("Código").toInt();
    // Were the form still on 24, the rest would only repeat the check above.
    ASSERT_NE(stepped, 24);
    clerk.fill("Nome", "Nossa");
    theirs = *store.find(FAV::chave_01, stepped);
    store.set(theirs, FAV::nome_favore, "Delas");
    clerk.press("OK").answer("alterado por outra estação");
    EXPECT_EQ(clerk.text("Nome"), "Delas");
    EXPECT_EQ(nameOf(stepped), "Delas");
}

TEST_F(Kit, TheBarAndTheToolBarMoveSaveAndSearch) {
    browse().tab("2-Código").key(Qt::Key_Home).key(Qt::Key_Return);
    // In the form PageUp goes ten rows forward, from 1 to 11, and PageDown ten rows back.
    EXPECT_EQ(clerk.key(Qt::Key_PageUp).text("Código"), "000011");
    clerk.fill("Nome", "Jardim").key(Qt::CTRL | Qt::Key_End).answer("Deseja salvar", "Sim");
    EXPECT_EQ(clerk.text("Código"), "000025");
    EXPECT_FALSE(clerk.isEnabled("Próximo"));

    // The search begins with the form on the last row, 25, and still finds "Jardim" in row 11;
    // case does not matter.
    clerk.press("Pesquisa").fill("Texto a Pesquisar", "jard").press("Sim");
    EXPECT_EQ(clerk.title(), "JARD foi localizado em Nome campo");
    // A repeated search that finds nothing goes back to the row last found, wherever it went on from.
    clerk.press("Próximo").key(Qt::CTRL | Qt::Key_S).answer("Mais nenhuma localização");
    EXPECT_EQ(clerk.text("Código"), "000011");

    clerk.fill("Nome", "").press(Tool::Next);
    EXPECT_EQ(clerk.text("Código"), "000011") << "the tool bar checks what OK checks";
    // The blank entry is on the other tab here, so focus alone could not show what is missing; the
    // message names the entry and its tab.
    clerk.tab("&2-PIX")
        .press(Tool::Next)
        .answer("Campo obrigatório não preenchido: \"Nome:\", na aba \"1-Geral\".");
    EXPECT_EQ(clerk.focused(), "Nome:") << "what is missing behind its tab is named before it comes forward";
    // The tool bar's move saves without a question, while Ctrl+End above asked first.
    EXPECT_EQ(clerk.fill("Nome", "Horta").press(Tool::Next).text("Código"), "000012");
    EXPECT_EQ(nameOf(11), "Horta");
}

TEST_F(Kit, ChainsAreUsedInTurnAndClosedInOrder) {
    browse().key(Qt::Key_F4).fill("Nome", "Primeira");
    browse().key(Qt::Key_Down).key(Qt::Key_F4).fill("Nome", "Segunda");
    // Both chains have a window of this name. The one of the older chain comes forward, as row 24
    // shows.
    clerk.switchTo("PayeeForm").press("OK");
    EXPECT_EQ(nameOf(24), "Primeira");

    // Empty until closeOthers() returns, so a call still waiting is not mistaken for one that was
    // refused.
    std::optional<bool> closed;
    const auto closeAll = [&](Activity& activity) -> Task<> {
        closed = co_await session.closeOthers(activity);
    };
    // "Segunda" is still unsaved in its form, which therefore asks. "Não" stops the closing and
    // gives false.
    clerk.start(closeAll).answer("abandonar?", "Não");
    EXPECT_EQ(closed, false);
    clerk.start(closeAll).answer("abandonar?", "Sim");
    EXPECT_EQ(closed, true);
    EXPECT_TRUE(session.windows().empty());
}

TEST_F(Kit, TheBarStopsAtEitherEndAtOnceAndEveryMoveSavesANewRowAndStartsFromIt) {
    // Starts one row before the end, so that a single move must switch the forward buttons off.
    browse().tab("2-Código").key(Qt::Key_End).key(Qt::Key_Up).key(Qt::Key_F4);
    EXPECT_EQ(clerk.text("Código"), "000024");
    EXPECT_TRUE(clerk.isEnabled("Próximo"));
    clerk.press("Próximo");
    for (const char* button : {"Próximo", "Próximo 10 Registros", "Último Registro"})
        EXPECT_FALSE(clerk.isEnabled(button)) << button;
    // Goes to row 1, on to 2 and back to 1, so the backward buttons have to be on at 2 for the
    // last key and off again at 1.
    clerk.key(Qt::CTRL | Qt::Key_Home).key(Qt::CTRL | Qt::Key_Right).key(Qt::CTRL | Qt::Key_Left);
    for (const char* button : {"Primeiro Registro", "Anterior 10 Registros", "Anterior"})
        EXPECT_FALSE(clerk.isEnabled(button)) << button;
    EXPECT_TRUE(clerk.isEnabled("Próximo"));

    // Ten back as well: without a question, and ten rows back from the new one.
    clerk.key(Qt::CTRL | Qt::Key_End).press("Inclui").fill("Código", "40").fill("Nome", "Nova");
    // Counted from the new row 40, the first row back is 25 and the tenth is 16.
    clerk.key(Qt::Key_PageDown);
    EXPECT_TRUE(clerk.message().isEmpty());
    EXPECT_EQ(nameOf(40), "Nova");
    EXPECT_EQ(clerk.text("Código"), "000016");
    EXPECT_EQ(clerk.title(), "Registro será Alterado");
}

TEST_F(Kit, AStoppedSaveLeavesNoMovePendingAndASearchAsksFirst) {
    browse().tab("2-Código").key(Qt::Key_Home).key(Qt::Key_F4).press("Inclui");
    // The move must save first, and code 3 is taken, so the form stays on the new row.
    clerk.fill("Código", "3").fill("Nome", "Nova").press("Próximo").answer("entrada duplicada");
    EXPECT_EQ(clerk.title(), "Registro será Incluído");
    // Goes to 25, the row before 40. Had the refused "Próximo" still been pending, the form would
    // have ended elsewhere.
    clerk.fill("Código", "40").press("Anterior");
    EXPECT_EQ(nameOf(40), "Nova");
    EXPECT_EQ(clerk.text("Código"), "000025");

    // The search asks about the changed name before it leaves the row. With "Não" the change is
    // dropped, and row 25 shows "Nora" again.
    clerk.fill("Nome", "Mudada").press("Pesquisa").fill("Texto a Pesquisar", "xyz").press("Sim");
    clerk.answer("Deseja salvar", "Não").answer("Nenhuma localização foi");
    EXPECT_EQ(clerk.text("Código"), "000025") << "a new search that finds nothing ends where it began";
    EXPECT_EQ(clerk.text("Nome"), "Nora");
    // No change is left, so the form closes without asking.
    EXPECT_EQ(clerk.press("Cancela").procedure(), "Payees");
}

TEST_F(Kit, AFormCannotInsertForAnOperatorWhoMayNot) {
    ensureFirstOperator(store);
    Supervision supervision{store, operators(store).front().number};
    session.user = supervision.add({.login = "ANA", .name = "Ana"});
    // The rights are given for the area "Guarded", which is also the browse's procedure name:
    // opening and changing, but neither inserting nor deleting.
    supervision.setRights(session.user.number, "Guarded", MayOpen | MayChange);
    clerk.start([](Activity& activity) -> Task<> {
        Browse<Favorecido> guarded{activity, {.procedure = "Guarded", .guarded = true}};
        guarded.mainList().column("Nome:", FAV::nome_favore).order({}, FAV::chave_01);
        guarded.form(PayeeForm);
        co_await guarded.run();
    });
    // Where the browse's own area keeps them off, its keys are ignored without a word.
    EXPECT_FALSE(clerk.isEnabled("F2 Inclui"));
    EXPECT_FALSE(clerk.isEnabled("F6 Exclui"));
    EXPECT_EQ(clerk.key(Qt::Key_F2).key(Qt::Key_F6).key(Qt::Key_Insert).key(Qt::Key_Delete).procedure(),
              "Guarded");
    EXPECT_TRUE(clerk.message().isEmpty());
    // Changing is allowed, so F4 opens the form, but the form's own insert button is off as well.
    EXPECT_FALSE(clerk.key(Qt::Key_F4).isEnabled("Inclui"));
}

TEST_F(Kit, AFormWritesNothingOnceTheLoginChangesToAnOperatorWhoMayNot) {
    ensureFirstOperator(store);
    const Operator supervisor = operators(store).front();
    Supervision supervision{store, supervisor.number};
    const Operator reader = supervision.add({.login = "ANA", .name = "Ana"});
    supervision.setRights(reader.number, mainArea, accessRight | Relatorios);

    const QStringList before = [&] {
        QStringList names;
        for (const Favorecido& payee : store.select(FAV::chave_01))
            names << payee.nome_favore;
        return names;
    }();
    for (const Qt::Key key : {Qt::Key_F2, Qt::Key_F4, Qt::Key_F6}) {
        // Opening the form or the question takes an operator who may write; the round before left
        // the reader logged in.
        session.user = supervisor;
        browse().key(key);
        if (key == Qt::Key_F2)
            clerk.fill("Código", "77");
        if (key != Qt::Key_F6)
            clerk.fill("Nome", "Trocado");
        // "Troca Login" while the form, or the question, waits.
        session.user = reader;
        if (key == Qt::Key_F6)
            clerk.answer("excluir o registro iluminado");
        else
            clerk.press("OK");
        clerk.answer("Você não tem permissão de acesso a esta função.");
        // A refused form may still be open with its changes; halting ends it without saving them.
        session.halt();
        clerk.settle();
        QStringList now;
        for (const Favorecido& payee : store.select(FAV::chave_01))
            now << payee.nome_favore;
        // Names alone are enough to compare: a deleted or inserted row changes the length of the
        // list, and a changed row its text.
        EXPECT_EQ(now, before) << QKeySequence{key}.toString().toStdString();
    }
}

TEST_F(Kit, AWindowLeftOpenRunsItsProcessOnlyForWhoeverIsLoggedInWhenItWouldStart) {
    ensureFirstOperator(store);
    const Operator supervisor = operators(store).front();
    Supervision supervision{store, supervisor.number};
    const Operator reader = supervision.add({.login = "ANA", .name = "Ana"});
    supervision.setRights(reader.number, mainArea, accessRight | Relatorios);
    supervision.setRights(reader.number, "Renomeia", 0);
    const auto renameTo = [](Store& store, const QString& name) {
        Transaction transaction{store};
        Favorecido first = store.find(FAV::chave_01, 1).value();
        store.set(first, FAV::nome_favore, name);
        transaction.commit();
    };
    const Job rename = [&](Store& store, Progress&) { renameTo(store, "Renomeado"); };
    // A parameter window guarded by its area, and a browse's button that writes by the register's right;
    // each asks before it runs, where told to.
    const auto parameters = [&](bool asks) {
        // asks is captured by value, because the coroutine goes on after this call has returned.
        clerk.start([&, asks](Activity& activity) -> Task<> {
            ParameterWindow window{activity, {.procedure = "Renomeia", .title = "Renomeia", .guarded = true}};
            // accepted() gives true for an OK and keeps the window, so a refusal or a declined
            // question leads back to waiting for the next one.
            while (co_await window.accepted())
                if (!asks || co_await confirm(activity, "Renomeia?", "Aviso"))
                    co_await runProcess(activity, {"Renomeando."}, rename);
        });
    };
    // Takes a flag it does not use, so that it can be called like the other way of opening in the
    // loop below.
    const auto button = [&](bool) {
        clerk.start([&](Activity& activity) -> Task<> {
            Browse<Favorecido> browse{activity, {"Renomeia", "Favorecidos"}};
            browse.mainList()
                .column("Nome:", FAV::nome_favore)
                .order("&1-Código", FAV::chave_01, Finder::step(FAV::cod_favorec));
            // Marks the command as one that writes, so that the right to change is needed for it
            // in this unguarded browse.
            writes(browse.extraCommand({"Sim"},
                                       [&]() -> Task<> {
                                           if (co_await confirm(activity, "Renomeia?", "Aviso"))
                                               co_await runProcess(activity, {"Renomeando."}, rename);
                                       }),
                   MayChange);
            co_await browse.run();
        });
    };
    // The first pair spells out its type, which the other two, being plain braces, then take on.
    for (const auto& [open, asks] :
         {std::pair{std::function<void(bool)>{parameters}, false}, {parameters, true}, {button, true}}) {
        session.user = supervisor;
        open(asks);
        if (asks)
            clerk.press("Sim");
        // "Troca Login" before the OK, or while the question waits.
        session.user = reader;
        // "Sim" is the window's own OK in the first case and the answer to the waiting question in
        // the other two.
        clerk.press("Sim").answer("Você não tem permissão de acesso a esta função.");
        EXPECT_EQ(nameOf(1), "Zora") << asks;

        // The supervisor, back, finds the window that was refused at its OK at work. A refused answer has
        // ended what asked it.
        session.user = supervisor;
        if (!asks) {
            clerk.press("Sim");
            EXPECT_EQ(nameOf(1), "Renomeado");
        }
        session.halt();
        clerk.settle();
        // Row 1 may have been renamed by the supervisor; the next round expects to find "Zora"
        // again.
        renameTo(store, "Zora");
    }
}

TEST_F(Kit, WhoeverLogsInWhileAWindowWaitsWritesOnlyWhereTheCommandThatStartedItLetsHim) {
    // These two are not in the store: the hook below compares numbers, and nothing else in the
    // test needs a stored operator.
    const Operator supervisor{.number = 1, .login = "VYX"}, reader{.number = 2, .login = "ANA"};
    // As the frame's menus would: the reader may not start "Renomeia", whatever its windows are named.
    session.hooks.mayStart = [&](Store&, const QString& command) {
        return command != "Renomeia" || session.user.number != reader.number;
    };
    const auto renameTo = [&](Store& store, const QString& name) {
        Transaction transaction{store};
        Favorecido first = store.find(FAV::chave_01, 1).value();
        store.set(first, FAV::nome_favore, name);
        transaction.commit();
    };
    // A parameter window's OK; a question before a write that nothing else checks; and one about stopping,
    // whose answer writes nothing, which the reader may give.
    enum Way { ok, question, stop };
    for (const Way way : {ok, question, stop}) {
        std::optional<Button> answered;
        session.user = supervisor;
        // The command is "Renomeia" while the window is named "Criterios". A check that went by
        // the window's name would let the reader through.
        session.start(
            [&, way](Activity& activity) -> Task<> {
                ParameterWindow window{activity, {"Criterios", "Critérios"}};
                window.command({"Pergunta"}, [&]() -> Task<> {
                    // leadsToWrite is what separates the two questions: with it, a "Sim" is
                    // checked against the user logged in at that moment; without it, the answer
                    // passes.
                    const Message asked{.text = way == stop ? "Para?" : "Renomeia?",
                                        .icon = Icon::Question,
                                        .buttons = {Button::Yes, Button::No},
                                        .leadsToWrite = way != stop};
                    answered = co_await MessageWindow(activity, asked);
                    if (way == question && answered == Button::Yes)
                        renameTo(activity.store(), "Renomeado");
                });
                while (co_await window.accepted())
                    renameTo(activity.store(), "Renomeado");
            },
            "Renomeia");
        // The first way works on the window's own OK; the other two must first have their question
        // open.
        if (way != ok)
            clerk.settle().press("Pergunta");
        // "Troca Login" before the OK, or while the question waits.
        session.user = reader;
        // Presses the window's OK in the first way and the question's "Sim" in the others.
        clerk.settle().press("Sim");
        if (way == stop)
            EXPECT_EQ(answered, Button::Yes);
        else
            clerk.answer("Você não tem permissão de acesso a esta função.");
        EXPECT_EQ(nameOf(1), "Zora") << way;
        session.halt();
        clerk.settle();
    }
}

TEST_F(Kit, TwoChainsCloseInEitherOrder) {
    for (const bool olderFirst : {true, false}) {
        // Takes the address of the form, as F4 has run by the time window() is called. The browse
        // under it is closed later, when it comes forward.
        Window* first = &browse().key(Qt::Key_F4).window();
        Window* second = &browse().key(Qt::Key_Down).key(Qt::Key_F4).window();
        if (!olderFirst)
            std::swap(first, second);
        for (Window* form : {first, second}) {
            // Brings one chain forward. Closing its form must show the list of the same chain,
            // which the next call closes.
            form->activate();
            EXPECT_EQ(clerk.settle().closeWindow().procedure(), "Payees");
            clerk.closeWindow();
        }
        EXPECT_TRUE(session.windows().empty());
    }
}

TEST_F(Kit, AMaximizedBrowseReopensSoAndItsFormDoesNot) {
    browse().window().framed().showMaximized();
    // settle() lets the new size take effect before the lines are counted.
    const qsizetype lines = clerk.settle().lines().size();
    clerk.press("Saída");
    EXPECT_EQ(browse().window().framed().geometry(), area.viewport()->rect());
    EXPECT_EQ(clerk.lines().size(), lines);
    EXPECT_FALSE(clerk.key(Qt::Key_F4).window().framed().isMaximized());
}

TEST_F(Kit, AParameterWindowLooksUpCodesAndRunsItsProcess) {
    struct Criteria {
        Range<int> payees;
        Range<Date> dates;
        Month month;
        Decimal amount;
    } criteria;
    std::vector<Outcome> outcomes;
    // Stops at code 25, so the outcome depends on the range: one that contains 25 fails, one that
    // ends before it completes, and an empty one selects nothing.
    const auto rule = [](Store& store, const Criteria& criteria, Progress& progress) {
        for (const Favorecido& payee :
             progress.over(store.select(FAV::chave_01).where(within(FAV::cod_favorec, criteria.payees))))
            if (payee.cod_favorec == 25)
                throw Error::refusal("Não deu.");
    };
    clerk.start([&](Activity& activity) -> Task<> {
        ParameterWindow window{activity, {"Run", "Executa"}};
        window.codeRange("De:", criteria.payees, lookupPayee);
        window.dateRange("Período:", criteria.dates);
        window.month("Mês:", criteria.month);
        window.entry("Valor:", criteria.amount);
        window.note(
            "A finalidade desta rotina é mostrar um texto longo o bastante para que ele precise de mais de uma linha na janela.");
        // Each OK adds one outcome, and a failed process does not end the window.
        while (co_await window.accepted())
            outcomes.push_back(co_await runProcess(activity, {"Aguarde."}, rule, criteria));
    });

    // There is no payee 99, so the list opens for choosing. Leaving it without a choice returns to
    // the entry.
    clerk.fill("De", "99").press("Saída");
    EXPECT_EQ(clerk.focused(), "De:");
    clerk.key(Qt::Key_Tab).key(Qt::Key_Down).key(Qt::Key_F5);
    EXPECT_EQ(clerk.text("Até"), "000025");
    // 31 February is no date, so focus may not leave. "0502" below is day 5, month 2, with the
    // year filled in.
    clerk.fill("Período", "31022026");
    EXPECT_EQ(clerk.focused(), "Período:");
    // The dot groups thousands and the comma is the decimal sign, so the amount is 1234.5. OK is
    // refused because the month is still blank.
    clerk.fill("Período", "0502").fill("Valor", "1.234,5").press("Sim").answer("entre 1 e 12");
    clerk.fill("Mês", "2").fill("Mês+1", "2026");
    EXPECT_EQ(criteria.dates.first, Date(5, 2, 2026));
    EXPECT_EQ(criteria.amount, 1234.5_dec);

    clerk.press("Sim").answer("Não deu.");
    // A typed lower code is copied to the upper limit. That makes the range 3 to 3, which misses
    // 25 and completes; then 0 to 0, which holds no payee.
    clerk.fill("De", "3").press("Sim").fill("De", "0").press("Sim").press("Não");
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Failed, Outcome::Completed, Outcome::NothingSelected));
    EXPECT_THAT(clerk.processes(),
                ElementsAre(Ne("Processo Completado"), "Processo Completado", Ne("Processo Completado")));
}

TEST_F(Kit, ACodeRangeCopiesATypedCodeToItsUpperLimitButNotAChosenOne) {
    Range<int> payees;
    clerk.start([&](Activity& activity) -> Task<> {
        ParameterWindow window{activity, {"Run", "Executa"}};
        window.codeRange("De:", payees, lookupPayee);
        co_await window.accepted();
    });
    EXPECT_EQ(clerk.fill("De", "3").text("Até"), "000003");
    // Opens the list from the button beside the entry. A code picked there changes the lower limit
    // and leaves the upper one at 3.
    clerk.pressBeside("De").key(Qt::Key_Down).key(Qt::Key_F5);
    EXPECT_NE(clerk.text("De"), "000003");
    EXPECT_EQ(clerk.text("Até"), "000003");
    EXPECT_EQ(payees.last, 3);
}

TEST_F(Kit, AListStripesItsColouredColumnsInTheRowColourAndAlignsThemAsTold) {
    clerk.start([](Activity& activity) -> Task<> {
        Browse<Favorecido> browse{activity, {"Striped"}};
        auto& list = browse.mainList();
        list.column("Código:", FAV::cod_favorec).uncoloured();
        list.column("Nome:", FAV::nome_favore).aligned(Qt::AlignHCenter);
        // The first alignment is for the cells and the second for the heading; with one argument,
        // as for the name, the cells take that.
        list.column("Banco:", FAV::codigobanc).aligned(Qt::AlignRight, Qt::AlignHCenter);
        list.order({}, FAV::chave_01);
        list.setRowColour(0xB5FFFF);
        co_await browse.run();
    });
    const QAbstractItemModel& model = *clerk.window().widget().findChild<QTableView*>()->model();
    const auto at = [&](int row, int column, int role) { return model.data(model.index(row, column), role); };
    EXPECT_FALSE(at(0, 0, Qt::BackgroundRole).isValid()) << "a column left without colour";
    // 0xB5FFFF has blue in its highest byte, hence red FF, green FF, blue B5. Rows 0 and 2 are
    // coloured and row 1 is not.
    EXPECT_EQ(at(0, 1, Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xB5));
    EXPECT_FALSE(at(1, 1, Qt::BackgroundRole).isValid());
    EXPECT_EQ(at(2, 2, Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xB5));
    // The role may carry a vertical part too, so the mask leaves just the horizontal one to
    // compare.
    EXPECT_EQ(at(0, 1, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(at(0, 2, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

TEST_F(Kit, TheTabKeyPassesTheStandardButtonsByAndTheListTellsTheStatusLineWhatItDoes) {
    for (const bool helpIsTabStop : {true, false}) {
        clerk.start([helpIsTabStop](Activity& activity) -> Task<> {
            Browse<Favorecido> browse{activity, {"Payees"}};
            browse.mainList().column("Nome:", FAV::nome_favore).order({}, FAV::chave_01);
            browse.mainList().tip("Pesquisando Registros");
            browse.form(PayeeForm);
            browse.helpIsTabStop = helpIsTabStop;
            co_await browse.run();
        });
        EXPECT_EQ(clerk.window().widget().findChild<QTableView*>()->parentWidget()->statusTip(),
                  "Pesquisando Registros");
        // Gathers the visible buttons that can take focus at all; the Tab key passes by those with
        // no focus policy.
        const auto tabStops = [this] {
            QStringList texts;
            for (const auto* button : clerk.window().widget().findChildren<QPushButton*>())
                if (button->isVisible() && button->focusPolicy() != Qt::NoFocus)
                    texts << button->text();
            return texts;
        };
        EXPECT_EQ(tabStops(), helpIsTabStop ? QStringList{"&Ajuda"} : QStringList{}) << helpIsTabStop;
        // Works the list by key, after which Ajuda is no tab stop even where it was asked to be
        // one.
        clerk.key(Qt::Key_Down);
        EXPECT_EQ(tabStops(), QStringList{}) << "a key that works the list leaves Ajuda out too";
        clerk.press("Saída");
    }
}

TEST_F(Kit, AnEntryOrACellTakesNoMoreCharactersThanItsFieldHolds) {
    const auto wideForm = [](Activity& activity) -> Task<> {
        Form<Favorecido> form{activity, {"WideForm"}, {Request::Insert}};
        // The picture allows 40 characters and the field 15. The field's size must win, here and
        // for the name, where the cells' picture allows 60 and the field 40.
        form.entry("Conta:", form.row().contacorre, "@s40");
        form.combo("Nome:", form.row().nome_favore, {"Ana"});
        co_await form.run();
    };
    const auto wideCells = [](Activity& activity) -> Task<> {
        EditBrowse<Favorecido> browse{activity, {"WideCells"}};
        browse.mainList().order({}, FAV::chave_01);
        browse.cell("Conta:", FAV::contacorre, "@s40");
        browse.cell("Nome:", FAV::nome_favore, "@s60");
        co_await browse.run();
    };
    const QString typed(70, u'x');
    for (const auto& procedure : std::vector<Procedure>{wideForm, wideCells}) {
        // The form opens ready for typing, but the cells need F4 before they can be edited.
        if (clerk.start(procedure); clerk.procedure() == "WideCells")
            clerk.key(Qt::Key_F4);
        // Selecting the old text first makes the typed one replace it, so the length comes from
        // the 70 characters alone.
        for (const char* prompt : {"Conta", "Nome"})
            clerk.focus(prompt).key(QKeySequence::SelectAll).type(typed);
        EXPECT_EQ(clerk.text("Conta").size(), 15) << clerk.procedure().toStdString();
        EXPECT_EQ(clerk.text("Nome").size(), 40) << clerk.procedure().toStdString();
        clerk.key(Qt::Key_Escape).closeWindow();
    }
}

TEST_F(Kit, AProcessBarIsColouredOnlyWhenItsProcessAsks) {
    for (const BarColours colours : {BarColours::GreenOnBlack, BarColours::YellowOnRed, BarColours::Standard})
        clerk.start([colours](Activity& activity) -> Task<> {
            co_await runProcess(activity, {.text = "Aguarde.", .bar = colours}, [](Store&, Progress&) {});
        });
    EXPECT_THAT(bars, ElementsAre("#00ff00 on #000000", "#ffff00 on #ff0000", "standard"));
}

TEST_F(Kit, AProcessThatEndsAtOnceStillShowsItsLastWords) {
    QString shown;
    // The closing hook runs while the window still has its widgets, so the label can be read after
    // the job has ended.
    session.hooks.closing.emplace_back([&](Window& window) {
        if (window.spec().kind == WindowKind::Progress)
            shown = window.widget().findChildren<QLabel*>().front()->text();
    });
    clerk.start([](Activity& activity) -> Task<> {
        co_await runProcess(activity, {"Registros Processados 0"}, [](Store&, Progress& progress) {
            progress.setText("Registros Processados 1 de 1");
        });
    });
    EXPECT_EQ(shown, "Registros Processados 1 de 1");
}

TEST_F(Kit, AProcessCountsItsRowsAndOffersTheRightsOfItsArea) {
    QStringList edited;
    // Atomic because the job reads it in its waiting loop while the hook sets it.
    std::atomic<bool> released = false;
    session.hooks.editRights = [&](Activity&, QString area, QStringList) -> Task<> {
        edited << area;
        released = true;
        co_return;
    };
    QString shown;
    session.hooks.opening.emplace_back([&](Window& window) {
        if (window.spec().kind == WindowKind::Progress)
            QTimer::singleShot(100, &window.context(), [&window] {
                QTest::keyClick(window.widget().focusWidget(), Qt::Key_F8, Qt::ControlModifier);
            });
    });
    session.hooks.closing.emplace_back([&](Window& window) {
        if (window.spec().kind == WindowKind::Progress)
            shown = window.widget().findChildren<QLabel*>().back()->text();
    });
    clerk.start([&](Activity& activity) -> Task<> {
        const ProcessSpec spec{
            .text = "Etiquetas", .quiet = true, .countText = "Registros Lidos", .area = "PrintDynaLabels_3"};
        co_await runProcess(activity, spec, [&](Store&, Progress& progress) {
            progress.start(10);
            // The count shows the steps done, 3, and not the 10 announced.
            progress.step(3);
            // Keeps the process open until the key has been handled, but for no more than 500
            // waits of 10 ms, five seconds.
            for (int wait = 0; !released && wait < 500; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds{10});
        });
    });
    EXPECT_THAT(edited, ElementsAre("PrintDynaLabels_3"));
    EXPECT_EQ(shown, "3 Registros Lidos");
}

TEST_F(Kit, AQuestionClosesTheMenuThatWasLeftOpen) {
    QMenu menu;
    menu.addAction("Sair");
    menu.popup(area.mapToGlobal(QPoint{20, 20}));
    clerk.settle();
    // Without an open menu at this point, the check after the question would pass for nothing.
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    // An open menu takes the mouse and keyboard for itself, so the question has to close it to be
    // answered.
    clerk.start([](Activity& activity) -> Task<> { co_await tell(activity, "Você fez modificações."); });
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    clerk.answer("Você fez modificações.");
}

} // namespace varenso
