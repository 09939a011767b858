/*
 * Runs small forms, browses and messages as coroutines under a simulated clerk and checks what the
 * keyboard does to them. Each test hands clerk.start a procedure, sends it keys or button presses,
 * and then compares the focus, the texts shown, the values the procedure stored through
 * references, or the rows left in the store. Since those procedures write to the test's own
 * locals, a window has to be closed before the variables it refers to go away.
 */
#include "support/window_test.h"

#include "core/tables/people.h"
#include "core/tables/support.h"
#include "ui/kit/browse.h"
#include "ui/kit/message_window.h"
#include "ui/memory/history_file.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace varenso {
namespace {

class Windows : public WindowTest {
protected:
    Clerk& newLandlord() {
        return clerk.start([this](Activity& activity) -> Task<> {
            Form<Locador> form{activity, {"Cadastro"}, {Request::Insert}};
            // Each started form takes the next code, so the landlords saved one after another do
            // not share one.
            form.onNewRow([&] { form.row().codigoloca = ++lastCode; });
            form.entry("Bairro:", form.row().bairro).remembered();
            form.entry("Senha:", password).remembered().password();
            co_await form.run();
        });
    }

    int lastCode = 0;
    QString password;
};

TEST_F(Windows, ASavedFormOffersItsTextsAgain) {
    for (const char* district : {"Avenida", "avenal", "av"})
        newLandlord().fill("Bairro", district).fill("Senha", "segredo").press("OK");
    // A cancelled form must add nothing to the remembered texts, so Avaré is typed here only to be
    // abandoned.
    newLandlord().fill("Bairro", "Avaré").press("Cancela").answer("abandonar?", "Sim");
    // The password entry asked to be remembered as well, yet no text may be kept for it.
    EXPECT_EQ(history_file::candidates({"Cadastro", "?Senha", ""}), QStringList{});

    newLandlord().type("av");
    const auto* offered = qobject_cast<QListWidget*>(QApplication::activePopupWidget());
    ASSERT_TRUE(offered);
    // Three saved texts begin with "av", one of them being exactly what was typed, and two are
    // offered.
    EXPECT_EQ(offered->count(), 2);
    EXPECT_EQ(clerk.key(Qt::Key_Down).key(Qt::Key_Return).text("Bairro"), "avenal");

    session.enterAsTab = true;
    // The list of completions opens again while "av" is typed. With enterAsTab on, Enter must
    // leave the typed text as it is and go to the next entry, not take a line from the list.
    clerk.key(QKeySequence::SelectAll).key(Qt::Key_Backspace).type("av\n");
    EXPECT_EQ(clerk.focused(), "Senha:") << "Enter passes over the list";
    EXPECT_EQ(clerk.text("Bairro"), "av");
}

TEST_F(Windows, ABrowseRemembersWhatWasSought) {
    for (const int code : {1, 2, 3})
        store.insert(Locador{.codigoloca = code, .nomelocado = QString{"Maria %1"}.arg(code)});
    clerk.start([](Activity& activity) -> Task<> {
        Browse<Locador> browse{activity, {"Pesquisa"}};
        browse.mainList()
            .column("Nome", LOCD::nomelocado)
            .order({}, LOCD::chave_02, Finder::entry("Nome:", LOCD::nomelocado, {}, true));
        co_await browse.run();
    });
    // Enter carries out the search and empties the finder, which is also the moment the text is
    // remembered. A single M is then enough to bring back "Mar".
    EXPECT_EQ(clerk.type("Mar\n").text("Nome"), "");
    EXPECT_EQ(clerk.type("M").text("Nome"), "Mar");
    const QString highlighted = clerk.highlighted();
    // In a browse these keys could also move the highlighted row, so the row is noted first and
    // must be the same after each key.
    for (const QKeySequence& key : {QKeySequence{Qt::Key_Down}, QKeySequence{Qt::SHIFT | Qt::Key_Up}})
        EXPECT_EQ(clerk.key(key).highlighted(), highlighted) << "the keys step through the completions";
    EXPECT_EQ(clerk.text("Nome"), "Mar");
}

TEST_F(Windows, MessagesAnswerByKeyAndAreCounted) {
    std::vector<Button> answers;
    const auto ask = [&](std::vector<Button> buttons) -> Clerk& {
        return clerk.start([&, buttons](Activity& activity) -> Task<> {
            answers.push_back(co_await MessageWindow(
                activity, {.text = "@C@<b>Um|Dois", .buttons = buttons, .defaultButton = Button::No}));
        });
    };
    // Escape has no effect on a question without a Cancel button: the message can still be read
    // afterwards. The text also shows that the leading @C@ is taken off, that the bar becomes a
    // line break and that <b> stays plain text.
    EXPECT_EQ(ask({Button::Yes, Button::No}).key(Qt::Key_Escape).message(), "<b>Um\nDois");
    EXPECT_EQ(clerk.title(), "Mensagem");
    clerk.key(Qt::Key_Return);
    // The default is No, so Left has to reach Yes before Return answers. In the next question
    // Escape does answer, because Cancel is among the buttons.
    ask({Button::Yes, Button::No}).key(Qt::Key_Left).key(Qt::Key_Return);
    ask({Button::Yes, Button::No, Button::Cancel}).key(Qt::Key_Escape);
    EXPECT_THAT(answers, testing::ElementsAre(Button::No, Button::Yes, Button::Cancel));

    const auto show = [](Activity& activity, const char* caption) {
        return MessageWindow(activity, {.text = "Outra"}, QStringList{caption});
    };
    clerk.start(show, "Mensagem").press("Ok").start(show, "Continua 1");
    // Nobody answers the window captioned "Continua 1", so it has to close by itself. The minute
    // is only an upper limit, as the wait ends once no window is left.
    EXPECT_TRUE(QTest::qWaitFor([this] { return session.windows().empty(); }, 60'000));
    // The question was asked three times under one text, which gives one stored text with a
    // ranking of 3. The two "Outra" messages with captions of their own add no text.
    ASSERT_EQ(store.select<MessageText>().count(), 1);
    EXPECT_EQ(store.select<MessageControl>().first()->ranking, 3);
}

TEST_F(Windows, AMessageIsAlignedRightWhenEitherItsCallerOrItsTextSaysSo) {
    struct Case {
        Qt::Alignment caller;
        const char* text;
        Qt::Alignment shown;
    };
    // Right wins from either side: a caller's AlignRight holds against @c@, and @R@ holds against
    // a centred caller. Otherwise the text's @C@ overrides the caller's left, while @B@ is removed
    // without changing the alignment.
    for (const auto& [caller, text, shown] :
         {Case{Qt::AlignHCenter, "@R@Texto", Qt::AlignRight},
          Case{Qt::AlignRight, "@c@Texto", Qt::AlignRight}, Case{Qt::AlignLeft, "@C@Texto", Qt::AlignHCenter},
          Case{Qt::AlignHCenter, "@B@Texto", Qt::AlignHCenter},
          Case{Qt::AlignRight, "Texto", Qt::AlignRight}}) {
        clerk.start([&](Activity& activity) -> Task<> {
            co_await MessageWindow(activity, {.text = text}, {.alignment = caller});
        });
        const QLabel* label = clerk.window().widget().findChild<QLabel*>("message");
        // The mask drops the vertical flags, which would make the comparison fail even with the
        // right horizontal alignment.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, shown) << text;
        EXPECT_EQ(clerk.message(), "Texto");
        clerk.key(Qt::Key_Return);
    }
}

TEST_F(Windows, TheHelpButtonOfAMessageIsAnsweredWithItsValueAndCounted) {
    std::vector<Button> answers;
    const auto ask = [&]() -> Clerk& {
        return clerk.start([&](Activity& activity) -> Task<> {
            answers.push_back(co_await MessageWindow(
                activity,
                {.text = "Ajuda?", .buttons = {Button::Help, Button::Ok}, .defaultButton = Button::Ok}));
        });
    };
    QStringList captions;
    for (const QPushButton* button : ask().window().widget().findChildren<QPushButton*>())
        captions << button->text();
    // The buttons come out as Ok, then Ajuda, although the call names Help first.
    EXPECT_THAT(captions, testing::ElementsAre("&Ok", "&Ajuda"));
    clerk.key(Qt::Key_Escape);
    EXPECT_EQ(clerk.procedure(), "MessageWindow") << "Esc answers nothing without Cancelar";
    clerk.press("Ajuda");
    ask().key(Qt::ALT | Qt::Key_A);
    EXPECT_THAT(answers, testing::ElementsAre(Button::Help, Button::Help));
    EXPECT_EQ(static_cast<int>(answers.front()), 128);
    // Both askings, one answered by the mouse-like press and one by Alt+A, count towards the same
    // message.
    EXPECT_EQ(store.select<MessageControl>().first()->ranking, 2);
}

TEST_F(Windows, EveryMessageIsInBoldButInThePlatformsOwnBox) {
    // These are four different ways to raise a message: the plain call, one with a layout, one
    // with captions of its own, and the stop handler. Bold must hold for all of them.
    const std::vector<std::function<Task<>(Activity&)>> messages{
        [](Activity& activity) { return tell(activity, "Simples"); },
        [](Activity& activity) -> Task<> {
            co_await MessageWindow(activity, {.text = "@R@À direita"}, {.background = Qt::white});
        },
        [](Activity& activity) -> Task<> {
            co_await MessageWindow(activity, {.text = "Escolha"}, QStringList{"Um", "Dois"});
        },
        [](Activity& activity) { return StopHookHandler(activity, "Parou"); },
    };
    const auto inBold = [this] {
        return clerk.window().widget().findChild<QLabel*>("message")->font().bold();
    };
    for (const auto& message : messages) {
        clerk.start(message);
        EXPECT_TRUE(inBold()) << clerk.message().toStdString();
        // Sending both keys spares the loop from knowing which of them closes a given message.
        clerk.key(Qt::Key_Escape).key(Qt::Key_Return);
    }
    session.ownMessages = false;
    clerk.start(messages.front());
    EXPECT_FALSE(inBold());
    clerk.key(Qt::Key_Return);
}

TEST_F(Windows, EnterMovesOnWithEnterAsTabExceptWhereItKeepsItsOwnMeaning) {
    session.enterAsTab = true;
    for (const char* procedure : {"Criterios", "GeraDIMOB", "ExportaImoveis"}) {
        int first = 0, second = 0;
        bool accepted = false;
        clerk.start([&](Activity& activity) -> Task<> {
            ParameterWindow window{activity, {procedure}};
            window.entry("Primeiro:", first);
            window.entry("Segundo:", second);
            accepted = co_await window.accepted();
        });
        clerk.focus("Primeiro").type("7").key(Qt::Key_Return);
        // The comparison goes through string_view because two char pointers would be compared by
        // address.
        const bool movesOn = procedure == std::string_view{"Criterios"};
        EXPECT_EQ(accepted, !movesOn) << procedure;
        // The typed 7 has to reach the variable whether Enter moves on or accepts the window.
        EXPECT_EQ(first, 7) << procedure;
        if (movesOn)
            EXPECT_EQ(clerk.focused(), "Segundo:");
        // Only Criterios is still open here. It must close before this turn ends, because its
        // procedure refers to first, second and accepted.
        if (!session.windows().empty())
            clerk.press("Não");
    }
}

TEST_F(Windows, TheMarkOfTheControlBeingEditedStandsOutsideItAndLeavesCombosAndButtonsAlone) {
    QString text, kind;
    int ticked = 0;
    clerk.start([&](Activity& activity) -> Task<> {
        ParameterWindow window{activity, {"Marcas"}};
        window.entry("Texto:", text);
        window.combo("Tipo:", kind, {"Casa", "Loja"});
        window.check("Marcado", ticked);
        co_await window.accepted();
    });
    const auto mark = [this] { return clerk.window().widget().findChild<QWidget*>("FocusMark"); };
    // The mark and the control may have different parents, so both rectangles are converted to the
    // window's coordinates before they are compared.
    const auto markedRect = [&] {
        return QRect{mark()->mapTo(&clerk.window().widget(), QPoint{}), mark()->size()};
    };
    const auto placeOf = [&](const QString& prompt) {
        for (const auto& control : clerk.window().controls())
            if (control->prompt() == prompt)
                return QRect{control->widget().mapTo(&clerk.window().widget(), QPoint{}),
                             control->widget().size()};
        return QRect{};
    };
    clerk.focus("Texto");
    ASSERT_TRUE(mark() && mark()->isVisible());
    const QRect entry = placeOf("Texto:");
    // An entry at 10,10 of 50 by 20 grows to 9,9 and 52 by 22, and the mark must cover all of
    // that.
    EXPECT_TRUE(markedRect().contains(entry.adjusted(-1, -1, 1, 1))) << "one unit outside";
    clerk.focus("Tipo");
    EXPECT_FALSE(mark()->isVisible()) << "a combo is not marked";
    clerk.key(Qt::Key_Tab);
    EXPECT_TRUE(mark()->isVisible()) << "a check box is";
    clerk.key(Qt::Key_Tab);
    EXPECT_FALSE(mark()->isVisible()) << "a button is not";
}

TEST_F(Windows, ALetterThatButtonsShareMovesTheFocusAndPressesNone) {
    QStringList pressed;
    clerk.start([&](Activity& activity) -> Task<> {
        Window window{activity, {"Letras"}};
        for (const char* text : {"Para &Cima", "&Baixo", "&Cancela", "&Copia"}) {
            PushButton& button = window.command({text}, [&pressed, text] { pressed << text; });
            // Cancela shares the letter C, but the focus must step over it: Alt+C goes from Para
            // Cima to Copia and then back.
            if (text == std::string_view{"&Cancela"})
                button.skipped();
        }
        co_await window.run();
    });
    const auto focused = [] { return qobject_cast<QAbstractButton*>(QApplication::focusWidget())->text(); };
    ASSERT_EQ(focused(), "Para &Cima");
    clerk.key(Qt::ALT | Qt::Key_C);
    EXPECT_EQ(focused(), "&Copia");
    clerk.key(Qt::ALT | Qt::Key_C);
    EXPECT_EQ(focused(), "Para &Cima");
    clerk.key(Qt::ALT | Qt::Key_B).key(Qt::Key_Space);
    // B belongs to one button, so Alt+B presses it at once without taking the focus. Space
    // therefore presses Para Cima, where Alt+C had left the focus, and the two Alt+C keys added
    // nothing.
    EXPECT_THAT(pressed, testing::ElementsAre("&Baixo", "Para &Cima"));
}

} // namespace
} // namespace varenso
