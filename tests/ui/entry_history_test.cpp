/*
 * Types into a line edit and checks what the history offers, completes, forgets and saves. The
 * entry is tied to one key of the history file; the tests put texts under that key directly, and
 * the history looks them up as keys arrive. Several matches open a popup list, while a single
 * match is completed in the entry with the added part selected. Since the file outlives the popup,
 * what is stored and what is offered are read separately.
 */
#include "base/settings.h"
#include "store/store.h"
#include "support/sandbox.h"
#include "ui/memory/entry_history.h"
#include "ui/memory/history_file.h"

#include <QListWidget>
#include <QTest>

namespace varenso {
namespace {

class EntryHistoryTest : public testing::Test {
protected:
    EntryHistoryTest() {
        window.show();
        window.activateWindow();
        entry.setFocus();
        // Keys sent before the window is active might not reach the entry.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        history.AddControl(entry, "?Bairro", "@s20");
    }

    static void remember(const QStringList& texts) {
        for (const QString& text : texts)
            history_file::add({{"Cadastro", "?Bairro", text}});
    }
    static QStringList stored() { return history_file::candidates({"Cadastro", "?Bairro", ""}); }

    // Gives an empty list both when no popup is open and when the open popup is not a list.
    static QStringList offered() {
        QStringList lines;
        if (const auto* list = qobject_cast<QListWidget*>(QApplication::activePopupWidget()))
            for (int row = 0; row < list->count(); ++row)
                lines << list->item(row)->text();
        return lines;
    }

    // Sent to the native window and not to the entry, so that an open popup gets the key first, as
    // with a real keyboard.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }
    void type(std::string_view text) {
        for (const char key : text)
            QTest::keyClick(window.windowHandle(), key);
    }

    Sandbox sandbox;
    QWidget window;
    // Declared after its parent, so it is destroyed first and leaves the window's children before
    // the window would delete them.
    QLineEdit entry{&window};
    EntryHistory history{"Cadastro"};
};

TEST_F(EntryHistoryTest, SeveralMatchesAreListedAndOneIsCompleted) {
    // For "av" two lines remain: "av" is already typed in full, "AVENAL" differs from "avenal"
    // only in case, "Ávila" has an accent, and "Bela Vista" starts otherwise.
    remember({"Avenida", "avenal", "av", "AVENAL", "Ávila", "Bela Vista"});
    type("av");
    EXPECT_EQ(offered(), (QStringList{"avenal", "Avenida"}));
    type("eni");
    EXPECT_EQ(offered(), QStringList{});
    // The typed letters keep their case; only "da" comes from the stored "Avenida".
    EXPECT_EQ(entry.text(), "avenida");
    EXPECT_EQ(entry.selectedText(), "da");
    type("d");
    EXPECT_EQ(entry.selectedText(), "a");

    // The first Backspace removes the selected "a", the other three take "avenid" down to "ave".
    for (int times = 0; times < 4; ++times)
        press(Qt::Key_Backspace);
    EXPECT_EQ(entry.text(), "ave");
    EXPECT_EQ(offered(), QStringList{}) << "deleting offers nothing";

    type("n");
    press(Qt::Key_Down);
    press(Qt::Key_Left);
    EXPECT_EQ(offered(), (QStringList{"avenal", "Avenida"})) << "Left gives the entry back the keys";
    type("i");
    EXPECT_EQ(entry.text(), "avenida");
    for (int times = 0; times < 3; ++times)
        press(Qt::Key_Backspace);
    type("n");
    // The second Down reaches "Avenida", and Return puts in its stored spelling over the typed
    // "aven".
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        press(key);
    EXPECT_EQ(entry.text(), "Avenida");
    EXPECT_EQ(offered(), QStringList{});
    EXPECT_TRUE(entry.hasFocus());
}

TEST_F(EntryHistoryTest, UpAndDownStepFromTheCompletionToTheTypedLineAndBack) {
    remember({"av", "avenal", "Bela Vista"});
    type("av");
    EXPECT_EQ(entry.selectedText(), "enal");
    press(Qt::Key_Up);
    EXPECT_EQ(entry.text(), "av");
    EXPECT_FALSE(entry.hasSelectedText());
    press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(entry.text(), "avenal");
    EXPECT_EQ(entry.selectedText(), "enal");
    press(Qt::Key_Down);
    EXPECT_EQ(entry.text(), "avenal") << "past the last line the completion stays";

    press(Qt::Key_End);
    press(Qt::Key_Up);
    EXPECT_EQ(entry.text(), "avenal") << "a moved caret ends the stepping";
}

TEST_F(EntryHistoryTest, LinesCanBeForgotten) {
    remember({"Avenida", "avenal", "Centro"});
    type("c");
    // Forgets the completed "Centro" and takes its added letters away, leaving the typed "c".
    press(Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(entry.text(), "c");

    entry.clear();
    type("a");
    press(Qt::Key_Down);
    press(Qt::Key_Delete);
    EXPECT_EQ(stored(), QStringList{"Avenida"});
    // The list stayed open with "Avenida" current; forgetting this last line closes it.
    press(Qt::Key_Delete);
    EXPECT_EQ(stored(), QStringList{});
    EXPECT_FALSE(QApplication::activePopupWidget());
}

TEST_F(EntryHistoryTest, SavesOnlyWhatWasTypedAndNeverAPassword) {
    entry.setText("Centro");
    QLineEdit password;
    QLineEdit amount;
    history.AddControl(password, "?Senha", {});
    history.AddControl(amount, "?Valor", pictures::money);
    // Set after the control was added, so the echo mode has to be looked at later than in
    // AddControl().
    password.setEchoMode(QLineEdit::Password);
    QTest::keyClicks(&password, "segredo");
    QTest::keyClicks(&amount, "150,00");
    history.save();

    EXPECT_EQ(stored(), QStringList{});
    EXPECT_EQ(history_file::candidates({"Cadastro", "?Senha", ""}), QStringList{});
    EXPECT_EQ(history_file::candidates({"Cadastro", "?Valor", ""}), QStringList{"150,00"});
}

TEST_F(EntryHistoryTest, OnlyADamagedFileIsMadeAnew) {
    const QString path = sandbox.path("program/EntryHistory.tbl");
    remember({"Centro"});
    {
        Store other{Database{path, setting("Database", "Password")}};
        // While another connection holds the file, the new text is lost, but the file must not be
        // taken for damaged and replaced.
        const Transaction lock{other};
        remember({"Perdido"});
    }
    EXPECT_EQ(stored(), QStringList{"Centro"});

    // Overwrites the whole file with bytes that are no database; adding then starts a new one,
    // without "Centro".
    writeFile(path, QByteArray{8192, 'x'});
    remember({"Lapa"});
    EXPECT_EQ(stored(), QStringList{"Lapa"});
}

} // namespace
} // namespace varenso
