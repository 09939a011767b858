/*
 * Checks a window that lists the lines of a text file: searching up and down, scrolling sideways,
 * reporting files it cannot show, and printing. The window tests first put LISTA.TXT in the state
 * they want, then call view(), which starts a new window on it. The print test instead reads its
 * lines back from a PDF.
 */
#include "base/text_file.h"
#include "support/pdf.h"
#include "support/window_test.h"
#include "ui/kit/text_viewer.h"

#include <QListView>
#include <QScrollBar>

namespace varenso {
namespace {

class TextViewerTest : public WindowTest {
protected:
    Clerk& view() {
        return clerk.start(viewTextFile,
                           TextViewerSpec{.window = {"Mostra", "Texto"}, .fileName = "LISTA.TXT"});
    }
    QListView& list() const { return *clerk.window().widget().findChild<QListView*>(); }
    QString selected() const { return list().currentIndex().data().toString(); }
};

TEST_F(TextViewerTest, SearchesBothWaysAndAsksAtTheEnds) {
    writeLines("LISTA.TXT", {"000001 - JOSÉ DA SILVA", "000002 - SILVANA", "000003 - Ana Silva"});
    EXPECT_FALSE(view().isEnabled("Próximo"));
    clerk.press("Procura...").fill("Texto", "silva").press("Localiza");
    EXPECT_EQ(selected(), "000002 - SILVANA");
    clerk.press("Próximo").press("Próximo").answer("O final do arquivo", "Não");
    EXPECT_EQ(selected(), "000003 - Ana Silva");

    clerk.press("Procura...")
        .fill("Texto", "SILVA")
        .tick("Compara Palavra Inteira")
        .tick("Compara Maiúscula/Min");
    clerk.choose("Direção", "Pra Cima");
    clerk.press("Localiza");
    EXPECT_EQ(selected(), "000001 - JOSÉ DA SILVA");
    clerk.press("Próximo").answer("O início do arquivo", "Sim");
    EXPECT_EQ(selected(), "000001 - JOSÉ DA SILVA");

    EXPECT_EQ(clerk.press("Procura...").text("Texto"), "");
    EXPECT_FALSE(clerk.press("Cancela").isEnabled("Próximo"));
}

TEST_F(TextViewerTest, ALineLongerThanTheOthersCanBeScrolledToItsEnd) {
    const QString longLine = "000002 - " + QString{"JOSÉ DA SILVA "}.repeated(12) + "- FIM";
    writeLines("LISTA.TXT", {"000001 - ANA", longLine, "000003 - RUI"});
    view();
    const int needed = list().fontMetrics().horizontalAdvance(longLine);
    // Without this guard a wide viewport would meet the next check with no scrolling at all.
    ASSERT_GT(needed, list().viewport()->width());
    EXPECT_GE(list().horizontalScrollBar()->maximum() + list().viewport()->width(), needed);
}

TEST_F(TextViewerTest, AMissingOrEmptyFileIsReported) {
    view().answer("LISTA.TXT Erro de Carga de Arquivo.  Erro: ");
    EXPECT_FALSE(list().isEnabled());
    clerk.press("Saída");

    // A pipe exists under the name but is no ordinary file, and opening one without a writer can
    // block.
    makePipe(sandbox.path("program/LISTA.TXT"));
    view().answer("LISTA.TXT Erro de Carga de Arquivo.  Erro: ");
    clerk.press("Saída");
    QFile::remove(sandbox.path("program/LISTA.TXT"));

    writeLines("LISTA.TXT", {});
    view().answer("não contém texto");
    EXPECT_FALSE(clerk.isEnabled("Imprime"));
}

TEST_F(TextViewerTest, PrintsEveryLine) {
    QStringList lines;
    for (int number = 1; number <= 40; ++number)
        lines << QString{"%1 - Rua São João - 20/01/2027"}.arg(number);
    EXPECT_THAT(PdfReader{pagesOfLines(lines, "Texto")}.lines(), testing::ElementsAreArray(lines));
}

} // namespace
} // namespace varenso
