/*
 * Drives the sales windows through the clerk as a user would, and checks the stored rows, the
 * focus and the texts that result. The tests of Pesquisa_vendas start on its list and often go on
 * to the entry form with F2 or F4. The last two run the listing of a year, once through its window
 * and once by calling the page's function with a Progress that cancels.
 */
#include "tax/pages/relat_intermediacao_vendas.h"
#include "tax/rules/registros_dimob.h"
#include "tax/tax_test.h"
#include "tax/windows/pesquisa_vendas.h"
#include "tax/windows/relat_intermediacao_vendas.h"

#include <QTableView>

namespace varenso {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

using VendasTest = WindowTest;

// Blanks may stand around the number but not inside it. Of 14 characters the first twelve may be
// capital letters and the last two must be digits, so 12ABC34501DE35 passes and 12ABC34501DE3A
// does not; a number of 11 takes no letter.
TEST(TaxNumberOfASale, HasNoPunctuationAndLettersOnlyWhereACnpjMay) {
    for (const char* number : {"12345678909", " 12345678909 ", "01234567000195", "12ABC34501DE35"})
        EXPECT_TRUE(isUnformattedTaxNumber(number)) << number;
    for (const char* number :
         {"-1234567890", "123456789.09", "123 456", "12abc34501de35", "12ABC34501DE3A", "1234567890A"})
        EXPECT_FALSE(isUnformattedTaxNumber(number)) << number;
}

TEST_F(VendasTest, ASaleIsEnteredWithUnformattedTaxNumbers) {
    clerk.start(Pesquisa_vendas).press("F2 Inclui").fill("Ano da Venda", "2026");
    for (const char* prompt : {"CNPJ/CPF do comprador", "CNPJ/CPF do Vendedor"})
        clerk.fill(prompt, "123.456.789-09")
            .answer("Informe somente números. A DIMOB não aceita nenhum tipo de formatação.")
            .fill(prompt, "12345678909");
    clerk.fill("Nome do Comprador", "Ana").fill("Nome do Vendedor", "Rui").fill("Nº do Contrato", "7");
    clerk.fill("Data do Contrato", "05/03/2026")
        .fill("Valor da Venda", "1000")
        .fill("Valor da Comissão", "60");
    clerk.choose("Tipo do Imóvel", "Rural").fill("Endereço", "Sítio Azul").fill("CEP", "01310100");
    // The municipality is still blank, so this OK only moves the focus there and the next one
    // saves. The sequence is not typed: the first sale of the year gets 1.
    clerk.fill("Estado", "SP").press("OK");
    EXPECT_THAT(clerk.focused(), Holds("Código do Município"));
    clerk.fill("Código do Município", "707").press("OK");
    EXPECT_THAT(clerk.lines(), ElementsAre("2026|01|Ana|Rui"));
    EXPECT_EQ(store.find(VEN::chave_01, 2026, 1)->tipo_imovel, "R");
}

TEST_F(VendasTest, ThreeEntriesHaveAStatusTextAndNoTip) {
    clerk.start(Pesquisa_vendas).press("F2 Inclui");
    QStringList texts;
    // Searches the whole form, hidden tabs included, so a new widget with a status text needs a
    // tool tip or a place in the list below.
    for (const QWidget* widget : clerk.window().widget().findChildren<QWidget*>())
        if (!widget->statusTip().isEmpty() && widget->toolTip().isEmpty())
            texts << widget->statusTip();
    EXPECT_THAT(texts,
                testing::UnorderedElementsAre("Qtde de locações", "CEP residencial", "Estado residencial"));
}

TEST_F(VendasTest, AContractOfAnotherYearIsRefusedByOkAndByTheToolBar) {
    store.insert(vendaDe(2025, 1));
    const QString refusal = "A data do contrato não pode ter um ano diferente do Ano do lançamento.";
    // The stored contract is of 5/3/2025, so changing the year alone makes the two disagree.
    // Moving on by the tool bar has to refuse it just as OK does.
    clerk.start(Pesquisa_vendas).press("F4 Altera").fill("Ano da Venda", "2026");
    clerk.press("OK").answer(refusal).press(Tool::Next).answer(refusal);
    EXPECT_THAT(clerk.focused(), Holds("Data do Contrato"));
    // Only the year of the key is given, so a sale of 2026 with any sequence would be found.
    EXPECT_FALSE(store.find(VEN::chave_01, 2026));
}

TEST_F(VendasTest, AYearWithoutSalesLeadsToTheNextThatHasThem) {
    // Stored out of order: the list has to land on the lowest sequence of 2020 and not go back to
    // 2018.
    for (const Venda& venda : {vendaDe(2020, 2), vendaDe(2018, 1), vendaDe(2020, 1)})
        store.insert(Venda{venda});
    clerk.start(Pesquisa_vendas).fill("Ano", "2019");
    EXPECT_THAT(clerk.highlighted(), Holds("2020|01"));
}

// All three have year 2026 and sequence 1, so these two can't tell them apart. A step or a delete
// that went by them alone could skip Bia or remove the wrong sale.
TEST_F(VendasTest, SalesWithTheSameNumberAreVisitedSearchedAndDeletedOneByOne) {
    for (const char* comprador : {"Ana", "Bia", "Caio Silva"})
        store.insert(vendaDe(2026, 1, comprador));
    clerk.start(Pesquisa_vendas).press("F4 Altera");
    for (const char* comprador : {"Ana", "Bia"}) {
        EXPECT_EQ(clerk.text("Nome do Comprador"), comprador);
        clerk.press("Próximo");
    }
    EXPECT_EQ(clerk.text("Nome do Comprador"), "Caio Silva");
    EXPECT_FALSE(clerk.isEnabled("Próximo")) << "off at once on the last sale";
    // The search ignores case, and the title repeats the text in capitals.
    clerk.press("Pesquisa").fill("Texto a Pesquisar", "silva").press("Sim");
    EXPECT_EQ(clerk.title(), "SILVA foi localizado em Nome do comprador campo");

    clerk.press("Cancela").click("Bia").press("F6 Exclui").answer("excluir o registro");
    EXPECT_THAT(clerk.lines(), ElementsAre(Holds("Ana"), Holds("Caio Silva")));
}

TEST_F(VendasTest, TenBackAsksAboutASaleBegunInTheFormAndAFailedSearchEndsOnTheFirstSale) {
    for (int sequencia = 1; sequencia <= 12; ++sequencia)
        store.insert(vendaDe(2026, sequencia, QString{"Comprador %1"}.arg(sequencia)));
    // Fills in a new sale without saving it, so that the way of leaving the form decides what
    // becomes of it.
    const auto begin = [&](int sequencia) {
        clerk.press("Inclui").fill("Ano da Venda", "2026").fill("Sequência", QString::number(sequencia));
        clerk.fill("CNPJ/CPF do comprador", "12345678909").fill("Nome do Comprador", "Nova");
        clerk.fill("CNPJ/CPF do Vendedor", "12345678909").fill("Nome do Vendedor", "Rui");
        clerk.fill("Nº do Contrato", "8").fill("Data do Contrato", "05/03/2026").fill("Valor da Venda", "10");
        clerk.fill("Valor da Comissão", "1").choose("Tipo do Imóvel", "Rural").fill("Endereço", "Sítio");
        clerk.fill("CEP", "01310100").fill("Código do Município", "707").fill("Estado", "SP");
    };
    clerk.start(Pesquisa_vendas).press("F4 Altera").press("Último Registro");
    begin(13);
    // Page Down goes ten back, counted from the sale shown before Inclui: 12 - 10 = 2.
    clerk.key(Qt::Key_PageDown).answer("Deseja salvar", "Não");
    EXPECT_FALSE(store.find(VEN::chave_01, 2026, 13)) << "dropped";
    EXPECT_EQ(clerk.text("Nome do Comprador"), "Comprador 2");
    begin(13);
    // One step back saves the new sale and counts from it, so 12 is shown, although the form stood
    // on 2 when Inclui was pressed.
    clerk.press("Anterior");
    EXPECT_TRUE(clerk.message().isEmpty());
    EXPECT_TRUE(store.find(VEN::chave_01, 2026, 13)) << "saved without asking";
    EXPECT_EQ(clerk.text("Nome do Comprador"), "Comprador 12");

    // The search began on sale 12 and does not return there when nothing matches.
    clerk.press("Pesquisa").fill("Texto a Pesquisar", "xyz").press("Sim").answer("Nenhuma localização foi");
    EXPECT_EQ(clerk.text("Nome do Comprador"), "Comprador 1");
}

TEST_F(VendasTest, TheEightButtonsAboveTheTabsComeFirstInTheTabOrder) {
    store.insert(vendaDe(2026, 1));
    clerk.start(Pesquisa_vendas).press("F4 Altera");
    QWidget& window = clerk.window().widget();
    QStringList order;
    // The focus chain is a ring that leads back to the window, and it also holds widgets that Tab
    // passes over, which the condition below leaves out. Nine entries are enough for the eight
    // buttons and the tabs after them.
    for (QWidget* next = window.nextInFocusChain(); next != &window && order.size() < 9;
         next = next->nextInFocusChain())
        if (window.isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) != 0) {
            const auto* button = qobject_cast<QPushButton*>(next);
            // Tip and caption are joined, so a button that has just one of them still gets a name.
            order << (button ? button->toolTip() + button->text() : QString{next->metaObject()->className()});
        }
    EXPECT_THAT(order, ElementsAre("Primeiro Registro [CtrlHome]", "Anterior 10 Registros [PgDnKey]",
                                   "Anterior [CtrlLeft]", "Pesquisa", "Próximo [CtrlRight]",
                                   "Próximo 10 Registros [PgUpKey]", "Último Registro [CtrlEnd]", "&Inclui",
                                   "QTabWidget"));
    EXPECT_THAT(clerk.focused(), Holds("Ano da Venda")) << "the form still opens on its first field";
}

TEST_F(VendasTest, TheYearStandsAtTheLeftUnderACentredHeading) {
    store.insert(vendaDe(2026, 1));
    clerk.start(Pesquisa_vendas);
    const QAbstractItemModel& model = *clerk.window().widget().findChild<QTableView*>()->model();
    // An alignment may hold a vertical part as well, which the mask removes before the comparison.
    const auto horizontal = [](const QVariant& alignment) {
        return alignment.toInt() & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(horizontal(model.index(0, 0).data(Qt::TextAlignmentRole)), Qt::AlignLeft);
    EXPECT_EQ(horizontal(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole)), Qt::AlignHCenter);
}

TEST_F(VendasTest, TheListingTotalsTheSalesOfItsYear) {
    Venda rural = vendaDe(2026, 2, QString{60, u'W'});
    rural.valor_venda = 2500.50_dec;
    rural.valor_comissao = 150.03_dec;
    // A blank type has to be printed as Rural, and the twelve digits below as 00.234.567/0001-95,
    // with two zeros put in front.
    rural.tipo_imovel = "";
    rural.cnpj_cpf = "234567000195";
    for (const Venda& venda : {rural, vendaDe(2026, 1), vendaDe(2027, 1)})
        store.insert(Venda{venda});

    clerk.start(Relat_intermediacao_vendas).fill("Ano-calendário", "2026").press("Sim");
    clerk.openPreview("PDF").press("Sai sem imprimir");
    // The totals are 1.000,00 + 2.500,50 and 60,00 + 150,03, without the sale of 2027.
    // IsSupersetOf ignores further lines, such as the one with the sixty Ws.
    EXPECT_THAT(PdfReader{readFile(sandbox.path("program/Relat_intermediacao_vendas.PDF"))}.lines(),
                IsSupersetOf({"Ana Lima 012.345.678-90 77 1.000,00 60,00",
                              "Construtora Sol 02.ABC.345/0001-35 05/03/2026",
                              "Rua das Flores, 10 01310-100 0707 SP Urbano",
                              "Construtora Sol 00.234.567/0001-95 05/03/2026",
                              "Rua das Flores, 10 01310-100 0707 SP Rural", "TOTAIS> 3.500,50 210,03"}));

    // The year of the last run is offered again. No sale is stored for 2025, so that run ends in a
    // message.
    clerk.start(Relat_intermediacao_vendas);
    EXPECT_EQ(clerk.text("Ano-calendário"), "2026");
    clerk.fill("Ano-calendário", "2025").press("Sim").press("Sim").press("OK").answer("Sem Previsão.");
}

TEST_F(VendasTest, ACancelledListingTotalsTheSalesThatItShows) {
    for (int sequencia = 1; sequencia <= 5; ++sequencia)
        store.insert(vendaDe(2026, sequencia));
    Report report;
    Progress progress;
    // Two sales are listed before the cancel throws, hence 2 x 1.000,00 and 2 x 60,00. The totals
    // have to be written on the way out, and the report outlives the throw because the test owns
    // it.
    progress.cancelAfter(2);
    EXPECT_THROW(Relat_intermediacao_vendas_1(store, 2026, report, progress), Cancelled);
    EXPECT_THAT(PdfReader{report.finish()}.lines(), Contains("TOTAIS> 2.000,00 120,00"));
}

} // namespace
} // namespace varenso
