/*
 * Drives the help balloon and its editor through simulated keys and clicks, after one direct test
 * of the markup writer. The fixture installs the popup as the session's help hook and opens a
 * window with two date ranges, so that texts can be stored for one control and looked up from
 * another.
 */
#include "support/window_test.h"
#include "ui/help/quick_help.h"
#include "ui/help/quick_help_markup.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace varenso {
namespace {

/// "#ff0000 bold"
QString lookOf(const QTextDocument& document, const QString& word) {
    // The found cursor ends behind the word, so this is the format of the word's last letter.
    const QTextCharFormat format = document.find(word).charFormat();
    return format.foreground().color().name() + (format.fontWeight() == QFont::Bold ? " bold" : "") +
           (format.fontItalic() ? " italic" : "");
}

Task<> Parametros(Activity& activity) {
    Range<Date> dates, others;
    ParameterWindow window{activity, {"Parametros", "Parâmetros"}};
    // Both ranges bring a control labelled "Até", which the tests tell apart as "Até" and "Até#2".
    window.dateRange("Vencimento:", dates);
    window.dateRange("Pagamento:", others);
    co_await window.accepted();
}

struct QuickHelp : WindowTest {
    QuickHelp() {
        session.hooks.quickHelp = ShowPopupHelp;
        clerk.start(Parametros);
    }

    Clerk& edit() { return clerk.key(Qt::CTRL | Qt::Key_F12); }
    QTextEdit& balloon() const { return *clerk.window().widget().findChild<QTextEdit*>(); }
    // Closes the balloon again, so the window that was in front before takes the next keys.
    QString shown() {
        clerk.key(Qt::Key_F12);
        const QString text = balloon().toPlainText();
        clerk.key(Qt::Key_Escape);
        return text;
    }

    const QString none = "Sem Ajuda para este item";
};

TEST(QuickHelpMarkup, TagsHoldToTheEndOfTheLine) {
    QTextDocument text;
    // "<fi>" replaces the bold of "<fb>" but keeps its red, and "<-->" drops both. The blue of
    // "<cb>" ends with the line, so "seis" is plain again.
    markup::write("<CR><fb>um dois <fi>três <-->quatro <cb>cinco\r\nseis\n\n<b1>sete\n<ln>oculto oito", text);
    EXPECT_EQ(text.toPlainText(), QString{"um dois três quatro cinco\nseis\n\n❶\tsete\n\noito"});
    for (const auto& [word, look] : {std::pair{"dois", "#ff0000 bold"},
                                     {"três", "#ff0000 italic"},
                                     {"quatro", "#000000"},
                                     {"cinco", "#0000ff"},
                                     {"seis", "#000000"}})
        EXPECT_EQ(lookOf(text, word), look) << word;
}

TEST_F(QuickHelp, ATextIsKeptForItsControlAlone) {
    clerk.focus("Até#2");
    edit().press("Verm.").press("Negrito").type("Atenção").press("OK").press("Não");

    clerk.start(Parametros).focus("Até");
    EXPECT_EQ(shown(), none);
    clerk.focus("Até#2").key(Qt::Key_F12);
    EXPECT_EQ(lookOf(*balloon().document(), "Atenção"), "#ff0000 bold");
    QTest::mouseClick(balloon().viewport(), Qt::LeftButton);
    EXPECT_EQ(clerk.settle().procedure(), "Parametros");

    edit().press("Exclui Item").answer("Deseja excluir este item", "Sim");
    EXPECT_EQ(shown(), none);
}

TEST_F(QuickHelp, OnlyWhatIsConfirmedIsStored) {
    // Here "Sim" keeps the text: the next edit starts in front of "um" and previews "outro um".
    // "Cancelar" returns to the editor, and "Não" drops the change.
    edit().type("um").press("Cancela").answer("Você alterou o texto", "Sim");
    edit().type("outro ");
    EXPECT_EQ(shown(), "outro um") << "the preview";
    clerk.press("Cancela").answer("Você alterou", "Cancelar").press("Cancela").answer("Você alterou", "Não");
    EXPECT_EQ(shown(), "um");
}

TEST_F(QuickHelp, AnUnknownTagShowsNothingAndALongTextScrolls) {
    // The message counts lines from 1 and shows the tag in capitals.
    edit().type("um\n<xy>dois").press("Testa").answer("o código <XY>\n na linha 2.");
    clerk.key(QKeySequence::SelectAll).type(QString{"a\n"}.repeated(30)).press("Testa");
    const QScrollBar& bar = *balloon().verticalScrollBar();
    EXPECT_EQ(bar.value(), 0);
    clerk.key(Qt::Key_Down);
    EXPECT_GT(bar.value(), 0);
    clerk.key(Qt::CTRL | Qt::Key_End);
    EXPECT_EQ(bar.value(), bar.maximum());
}

} // namespace
} // namespace varenso
