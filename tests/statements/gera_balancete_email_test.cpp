/*
 * Runs the two generators of e-mail pages on the fixture's December and checks both of their
 * results: the HTML files in the program folder and the pages kept in memory under the client's
 * number. The landlord's page is compared byte for byte, the additional owner's by its amounts,
 * and a run that fails midway by what it leaves behind.
 */
#include "base/code_page.h"
#include "statements/pages/gera_balancete_email.h"
#include "statements/statements_test.h"
#include "support/sandbox.h"

namespace varenso {
namespace {

using testing::ElementsAre;

class PaginasHtmlTest : public StatementsTest {
protected:
    QString pathOf(const QString& name) const { return sandbox.path("program/" + name); }

    PaginasHtml pages;
};

TEST_F(PaginasHtmlTest, TheLandlordsPageHasEveryLineDueInHisShare) {
    Lancamento rent = store.find(BAL::chave_01, 8).value();
    store.set(rent, BAL::complemento, "<b>Sala \"A\" & vaga");
    criteria.mensagem = "Até <logo>";
    GeraBalanceteEmail(store, criteria, pages, progress);

    QByteArray expected = cp1252::encode(QString::fromUtf8(readFile(testFile("statements/000007.html"))));
    // `replace` changes `expected` itself, so the next line compares the page in memory with CR LF
    // line ends too.
    EXPECT_EQ(readFile(pathOf("000007.HTML")), expected.replace("\n", "\r\n"));
    EXPECT_EQ(pages.at(7), expected);
}

TEST_F(PaginasHtmlTest, AnAdditionalOwnersPageHasHisShareOfThePaidLines) {
    GeraBalanceteEmailAdi(
        GravaArquivoTrabalhoAdi(store, criteria, OrdemDasLinhas::PorImovel, store, progress), criteria, pages,
        progress);
    const QString page = cp1252::decode(readFile(pathOf("000031.HTML"))).simplified();
    // At 30%, 200,00 gives 60,00, the rent of 1.000,00 gives 300,00 and the balance of 1.550,00
    // gives 465,00.
    for (const char* text : {"Cliente: 000031 JOÃO SOUZA", " 60,00 CR", "Aluguel 300,00",
                             "Totais: 30,00 300,00", "Totais: 0,00 135,00", " 465,00 CR"})
        EXPECT_TRUE(page.contains(text)) << text;
    EXPECT_FALSE(page.contains("IPTU"));
}

TEST_F(PaginasHtmlTest, OnlyOldPagesAreDeletedAndOnlyWholePagesAreKept) {
    addLine(20, contaAluguel, 10, day(5), {}, 9);
    for (const char* name : {"000099.HTML", "OUTRO.HTML", "0000991.HTML"})
        writeFile(pathOf(name), "old");
    // A folder in the place of landlord 9's page makes his page fail after that of landlord 7 is
    // done.
    QDir{}.mkdir(pathOf("000009.HTML"));
    // A pipe under a page's name is an old page too: it goes, and the new page takes its name.
    makePipe(pathOf("000007.HTML"));

    EXPECT_THROW(GeraBalanceteEmail(store, criteria, pages, progress), Error);
    EXPECT_THAT(pages, ElementsAre(testing::Key(7)));
    // The seven digits of 0000991 spare it. The second asterisk would also show a file left under
    // a longer name.
    EXPECT_THAT(QDir{pathOf("")}.entryList({"*.HTML*"}, QDir::Files),
                ElementsAre("000007.HTML", "0000991.HTML", "OUTRO.HTML"));
    EXPECT_TRUE(QFileInfo{pathOf("000007.HTML")}.isFile());
}

} // namespace
} // namespace varenso
