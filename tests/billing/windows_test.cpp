/*
 * Drives the windows as a person at the keyboard would, through prompts, keys, list rows and
 * messages, and checks the result on the screen and in the store. The fixture signs in an operator
 * and keeps a WorkedMonth on the store the windows write to, so a test can prepare December
 * without windows or read back totals and balances. Its helpers fill prompts that several
 * processes share and often leave the decisive key or answer to the test. What a window proposes
 * on opening is checked too, as are the progress bars.
 */
#include "base/clock.h"
#include "billing/windows/atualiza_saldos.h"
#include "billing/windows/exclusao_cobranca.h"
#include "billing/windows/fechamento_mes.h"
#include "billing/windows/gera_cobranca.h"
#include "billing/windows/pesquisa_baixas.h"
#include "billing/windows/pesquisa_recibos.h"
#include "billing/windows/reconstitui_inadimplentes.h"
#include "billing/windows/transfere_lancamentos_bala.h"
#include "core/tables/agency.h"
#include "ledger/windows/calculo_taxa_adm_iss.h"
#include "ledger/windows/seleciona_balancete.h"
#include "payables/windows/emissao_cheques.h"
#include "reports/windows/aniversariantes.h"
#include "reports/windows/listagem_inadimplentes.h"
#include "statements/windows/declaracao_rendimentos.h"
#include "support/window_test.h"
#include "support/worked_month_test.h"
#include "tax/windows/gera_dimob.h"
#include "upkeep/windows/exclusao_lancamentos.h"

#include <QProgressBar>
#include <QTest>
#include <QToolButton>

namespace varenso {
namespace {

using testing::ElementsAre;

class MoneyWindows : public WindowTest {
protected:
    // The first operator must exist before front() is called, which has no meaning on an empty
    // list.
    MoneyWindows() {
        ensureFirstOperator(store);
        session.user = operators(store).front();
    }

    Clerk& allProperties() { return clerk.fill("Imóvel, de", "1").fill("Até", "3"); }
    // A period is two cells: the prompt alone names the month, and +1 the year beside it.
    Clerk& inDecember(const QString& prompt) { return clerk.fill(prompt, "12").fill(prompt + "+1", "2026"); }

    // Leaves the new row open: the caller saves it, or first fills in more cells.
    Clerk& typeCharge(const QString& group, const QString& account, const QString& value) {
        return clerk.key(Qt::Key_F2).fill("Conta", group).fill("Conta+1", account).fill("Valor", value);
    }

    /// In the settlement window.
    void settle(const QString& imovel, const QString& due, const QString& value, const QString& paid) {
        // The date picks the slip, since a property can have several; F4 opens it for the payment
        // and Return saves it.
        clerk.click(imovel, "List:2").fill("Vencimento", due).key(Qt::Key_F4);
        clerk.fill("Valor pago", value).fill("Data Pgto", paid).key(Qt::Key_Return);
    }

    // Returns with the end message, question or error still on the screen, for the caller to
    // answer.
    Clerk& updateBalances(const QString& from) {
        clerk.start(Atualiza_saldos).fill("Cliente, de", "1").fill("Até", "2");
        return clerk.fill("Data inicial do cálculo", from).press("Sim");
    }

    WorkedMonth books{store};
};

} // namespace

TEST_F(MoneyWindows, AClerkWorksThroughOneMonth) {
    clerk.start(Gera_cobranca);
    allProperties();
    inDecember("Período inicial a gerar").press("Sim");
    EXPECT_EQ(clerk.title(), "Gera COBRANÇA") << "the end speaks for the run, not for its progress window";
    clerk.answer("3 cobranças geradas em 12/2026, para 3 imóveis.");
    clerk.start(Gera_cobranca);
    allProperties();
    inDecember("Período inicial a gerar").press("Sim").answer("Nenhuma cobrança gerada em 12/2026.");
    // The slips of December's rent are due in December: November has none to rebuild.
    clerk.start(Reconstitui_inadimplentes);
    allProperties().fill("Período", "11").fill("Período+1", "2026").press("Sim");
    clerk.answer("Nenhum boleto de 11/2026 nos imóveis do intervalo: nenhum total refeito.");
    clerk.start(Reconstitui_inadimplentes);
    // Neither the charge runs nor the rebuild of November has stored a total; those come with the
    // rebuild of December.
    EXPECT_THAT(books.totals(), ElementsAre());
    allProperties();
    inDecember("Período").press("Sim").answer("Totais refeitos de 3 boletos de 12/2026.");
    EXPECT_THAT(books.totals(), ElementsAre(1000, 2000, 1502.50_dec));

    clerk.start(PesquisaRecibos).fill("Vencimento", "05/12/2026");
    typeCharge("1", "2", "100").key(Qt::Key_Return);
    EXPECT_EQ(clerk.highlighted("List"), "000001|000001|Rua das Acácias, 10|05/12/2026|1|002|IPTU||100,00|");
    // Properties 2 and 3 are both due on the 10th, so the name picks the row.
    clerk.fill("Vencimento", "10/12/2026").click("Bruno Reis", "List:2");
    typeCharge("2", "5", "50").key(Qt::Key_Return);
    EXPECT_EQ(clerk.text("Líquido"), "1.950,00");
    clerk.press("Saída");

    clerk.start(SelecionaBalancete)
        .fill("Imóvel", "3")
        .fill("Data", "15/12/2026")
        .press("Sim")
        .key(Qt::Key_F2);
    // Posted here, the repair is no line of the slip: property 3 keeps its total of 1502.50 while
    // the net of this day is -200.
    clerk.fill("Código da Conta", "2").fill("Código da Conta+1", "6").fill("Valor", "200");
    clerk.fill("Período", "122026").fill("Data do Pagamento", "15/12/2026").press("OK");
    EXPECT_THAT(clerk.lines(), ElementsAre("000003|15/12/2026|Conserto|12/2026|200,00|15/12/2026"));
    EXPECT_EQ(clerk.text("Líqüido"), "-200,00");
    clerk.press("Saída").press("Não");
    EXPECT_THAT(books.totals(), ElementsAre(1100, 1950, 1502.50_dec));

    clerk.start(PesquisaBaixas);
    settle("000001", "05/12/2026", "1100", "05/12/2026");
    settle("000002", "10/12/2026", "1950", "11/12/2026");

    clerk.start(CalculoTaxaADM_ISS);
    allProperties().fill("Data inicial do cálculo", "01/12/2026");
    EXPECT_EQ(clerk.text("As taxas devem ser incluídas em"), "31/12/2026");
    // The three properties get three fees, three of ISS, three on account 2/4 and two on account
    // 2/2, which makes 11.
    clerk.press("Sim").answer("3 imóveis calculados: 11 taxas lançadas em 31/12/2026.");
    EXPECT_THAT(valuesOf(store.select(TAX::chave_01), TAX::valortaxa), ElementsAre(100, 156, 105.18_dec));

    updateBalances("01/12/2026")
        .answer("2 saldos atualizados, dos clientes que tiveram pagamentos de 01/12/2026 a "
                "31/12/2026.");
    EXPECT_THAT(books.balances(), ElementsAre(2750.30_dec, -316.15_dec));

    clerk.start(Fechamento_mes).key(Qt::Key_F2).fill("Empresa", "1").type("122026\n");
    EXPECT_THAT(clerk.lines(), ElementsAre("1|Helena Prado|12/2026|F"));
    const auto closed = booksOf(store);
    updateBalances("01/12/2026").answer("Este período tem mes(es) fechado(s).").press("Não");
    EXPECT_EQ(booksOf(store), closed);

    clerk.start(TransfereLancamentosBala).choose("Do período", "Dezembro").fill("Ano", "2026").press("Sim");
    // The second Sim asks for the same transfer again, and Não leaves the first one as it is.
    clerk.press("Sim").answer("O transporte já foi efetuado.").press("Não");
    EXPECT_THAT(books.totals(WorkedMonth::january), ElementsAre(1000, 2000, 1502.50_dec));

    // Still open from before the month was closed, this window must respect the mark made since.
    clerk.switchTo("PesquisaBaixas");
    const auto transferred = booksOf(store);
    // The slip is January's, but the payment date decides, and it falls in closed December. The
    // same payment dated 05/01 goes through.
    settle("000001", "05/01/2027", "1000", "29/12/2026");
    clerk.answer("O mês 12/2026 do cliente 000001 está fechado: o seu saldo não pode mudar.")
        .key(Qt::Key_Escape);
    EXPECT_EQ(booksOf(store), transferred);
    settle("000001", "05/01/2027", "1000", "05/01/2027");
    settle("000003", "10/12/2026", "1502,50", "08/01/2027");
    updateBalances("01/01/2027");
    EXPECT_THAT(books.balances(WorkedMonth::january), ElementsAre(3750.30_dec, 1186.35_dec));
    EXPECT_THAT(books.balances(), ElementsAre(2750.30_dec, -316.15_dec));
}

TEST_F(MoneyWindows, AFeeRunOverAPeriodAlreadyChargedOnAnotherDayAsksBeforeReplacingIt) {
    books.runDecember();
    const auto once = store.select(TAX::chave_01).take(10);
    const auto feesOn = [&](Date day) { return store.select(BAL::chave_04, day).count(); };
    const auto chargedOn31 = feesOn({31, 12, 2026});
    // Without the return type the lambda would return a Clerk by value, not the one the test works
    // with.
    const auto runOn = [&](const QString& day) -> Clerk& {
        clerk.start(CalculoTaxaADM_ISS);
        allProperties().fill("Data inicial do cálculo", "01/12/2026");
        return clerk.fill("As taxas devem ser incluídas em", day).press("Sim");
    };

    const auto before = booksOf(store);
    runOn("04/01/2027").answer("As taxas deste período já foram lançadas em 31/12/2026. Substituir?", "Não");
    EXPECT_EQ(booksOf(store), before);

    runOn("04/01/2027").answer("As taxas deste período já foram lançadas em 31/12/2026. Substituir?", "Sim");
    EXPECT_EQ(feesOn({31, 12, 2026}), 0);
    EXPECT_EQ(feesOn({4, 1, 2027}), chargedOn31);
    const auto replaced = store.select(TAX::chave_01).take(10);
    // The loop below indexes both lists by the size of the first, so a shorter second one must
    // stop the test here.
    ASSERT_EQ(replaced.size(), once.size());
    for (std::size_t row = 0; row < once.size(); ++row) {
        // The month of a fee record follows the day it is posted, not the period it is charged
        // for; the amounts stay as they were.
        EXPECT_EQ(std::tuple(replaced[row].anomes, replaced[row].datalancamento),
                  std::tuple(QString{"202701"}, Date{4, 1, 2027}));
        EXPECT_EQ(std::tuple(replaced[row].codigoimovel, replaced[row].valortaxa, replaced[row].valoriss),
                  std::tuple(once[row].codigoimovel, once[row].valortaxa, once[row].valoriss));
    }

    // The same day again replaces without a question, as it always did.
    runOn("04/01/2027");
    EXPECT_EQ(feesOn({4, 1, 2027}), chargedOn31);
}

TEST_F(MoneyWindows, AWindowNeverOpensWithACodeOfAnotherKind) {
    books.generate();
    updateBalances("01/12/2026");
    // The clients 1 to 2 just typed must not turn up here as properties. They do come back when
    // the balance window is opened again.
    clerk.start(CalculoTaxaADM_ISS);
    EXPECT_EQ(std::tuple(clerk.text("Imóvel, de"), clerk.text("Até")), std::tuple("000000", "000000"));
    clerk.press("Não");

    clerk.start(GeraDIMOB);
    EXPECT_EQ(clerk.text("Ano-base"), "2025");
    // A year that was cancelled is not remembered: the window proposes 2025 again.
    clerk.fill("Ano-base", "2024").press("Cancela");
    clerk.start(Atualiza_saldos);
    EXPECT_EQ(std::tuple(clerk.text("Cliente, de"), clerk.text("Até")), std::tuple("000001", "000002"));
    clerk.press("Não").start(GeraDIMOB);
    EXPECT_EQ(clerk.text("Ano-base"), "2025");
}

TEST_F(MoneyWindows, AWindowNeverOpensWithADateOfAnotherMeaning) {
    books.generate();
    clerk.start(CalculoTaxaADM_ISS);
    allProperties().fill("Data inicial do cálculo", "01/12/2026");
    // Two dates have now been typed, the start of the period and the posting day, and the windows
    // below must tell them apart.
    clerk.fill("As taxas devem ser incluídas em", "04/01/2027").press("Sim");

    // The day on which the fees went in is not the date of a cheque or of a declaration, and the period of
    // the books is no month of birthdays, nor the day up to which debts are counted.
    clerk.start(EmissaoCheques);
    EXPECT_EQ(std::tuple(clerk.text("Data, de"), clerk.text("Data a Emitir")), std::tuple("01/12/2026", ""));
    clerk.press("Não").start(DeclaracaoRendimentos);
    EXPECT_EQ(clerk.text("Data"), today().toString());
    clerk.press("Não").start(Aniversariantes);
    EXPECT_EQ(clerk.text("Período de"), "");
    clerk.press("Não").start(ListagemInadimplentes);
    EXPECT_EQ(clerk.text("Data até onde se deseja apurar os débitos"), "") << "a cut-off ends a period";
    clerk.press("Não");

    // Nor is the day of one property's postings the first day of the period that fees are charged on.
    clerk.start(SelecionaBalancete).fill("Imóvel", "3").fill("Data", "15/12/2026").press("Sim");
    clerk.press("Saída").press("Não").start(CalculoTaxaADM_ISS);
    EXPECT_EQ(
        std::tuple(clerk.text("Data inicial do cálculo"), clerk.text("As taxas devem ser incluídas em")),
        std::tuple("01/12/2026", "04/01/2027"));
    clerk.press("Não").start(SelecionaBalancete);
    EXPECT_EQ(clerk.text("Data"), "15/12/2026");
}

TEST_F(MoneyWindows, AChargeRunThatCannotWriteSaysWhy) {
    // The observer throws on a change to the ledger table, so the first charge fails as it would
    // on a full disk. The message gives the run's own text first and then this reason.
    database.observe(BAL::table, [](Store&, const Change&) { throw Error{Fault::System, "Disco cheio"}; });
    clerk.start(Gera_cobranca);
    allProperties();
    inDecember("Período inicial a gerar").press("Sim");
    EXPECT_EQ(clerk.message(), "Erro incluindo Cobrança. Processamento interrompido !\n\nDisco cheio");
    clerk.answer("Disco cheio");
    EXPECT_FALSE(store.select<Lancamento>().exists());
}

TEST_F(MoneyWindows, AChargeIsSavedForItsOwnTenantAndLooksUpItsAccount) {
    books.generate();
    clerk.start(PesquisaRecibos);
    // The row was begun with no due date chosen, so it cannot be saved yet, and Return goes to the
    // missing cell.
    typeCharge("1", "2", "100").key(Qt::Key_Return);
    EXPECT_EQ(clerk.focused(), "Receita:");
    clerk.fill("Receita", "05/12/2026").fill("Conta+1", "77").press("Saída").key(Qt::Key_Tab);
    clerk.key(Qt::Key_Home).click("Desconto").key(Qt::Key_F5).click("Otávio", "List:4");
    EXPECT_THAT(clerk.lines("List"),
                ElementsAre("000002|000003|Avenida Central, 30|10/12/2026|1|001|Aluguel||1.502,50|11/2026"));
    // Choosing Desconto replaces the typed group too: the line goes to account 2/5, and as an
    // expense it brings the slip down to 1000 - 100 = 900.
    EXPECT_THAT(valuesOf(store.select(BAL::chave_08, 2, 5), BAL::codigocliente), ElementsAre(1));
    EXPECT_THAT(books.totals(), ElementsAre(900));

    // Moving the rent to 2/5 would give it the key of the discount already on that slip, so the
    // write fails and is given up.
    clerk.click("Helena", "List:4")
        .key(Qt::Key_F4)
        .fill("Conta", "2")
        .fill("Conta+1", "5")
        .key(Qt::Key_Return);
    clerk.answer("Erro na transação - ").answer("tentar gravar outra vez?", "Não").key(Qt::Key_Escape);
    // End goes to the last row, the discount; without it the slip is back at 1000.
    clerk.key(Qt::Key_End).key(Qt::Key_F6).answer("excluir o registro iluminado");
    EXPECT_THAT(books.totals(), ElementsAre(1000));
}

TEST_F(MoneyWindows, ALookupOnARowBegunInPlaceKeepsTheRowAndARowWithoutAccountIsNeverSaved) {
    books.generate();
    Usuario agency = store.select<Usuario>().first().value_or(store.insert(Usuario{}));
    store.set(agency, USU::usuarioendereco, QString{"Rua A, 1"});
    // With the mouse, which gives the focus by its click, and with the cursor in another cell.
    const auto pressLookupOf = [this](const QString& cell) {
        // The cell is found by its control name, and its button as the QToolButton under the same
        // parent widget.
        for (const auto& control : clerk.window().controls())
            if (control->name() == cell)
                QTest::mouseClick(control->widget().parentWidget()->findChild<QToolButton*>(),
                                  Qt::LeftButton);
        clerk.settle();
    };
    clerk.start(PesquisaRecibos).fill("Vencimento", "05/12/2026");
    const auto before = booksOf(store);
    clerk.key(Qt::Key_F2).fill("Imóvel", "3").fill("Complemento", "Acerto").fill("Valor", "100");
    // A property and a value are there but no account, so Return goes to the account cell and
    // nothing is stored.
    clerk.key(Qt::Key_Return);
    EXPECT_EQ(clerk.focused(), "Conta:");
    EXPECT_EQ(booksOf(store), before);

    for (const auto& [cell, lookup, choice] : {std::tuple{"?BAL:CODIGOIMOVEL", "PesquisaImoveis", "000001"},
                                               {"?BAL:CODIGOCONTA_2", "PesquisaPlanoContas", "IPTU"}}) {
        // Moves the cursor away first, so that the click lands on the button of a cell that does
        // not have the focus.
        clerk.focus("Complemento");
        pressLookupOf(cell);
        EXPECT_EQ(clerk.procedure(), lookup);
        clerk.click(choice).key(Qt::Key_Return);
        EXPECT_EQ(clerk.procedure(), "PesquisaRecibos") << lookup;
        EXPECT_EQ(booksOf(store), before) << lookup;
    }
    clerk.key(Qt::Key_Return);
    // Property 3 was typed and 1 chosen, so this row shows that the lookups wrote into the row
    // already begun and kept its text and value.
    EXPECT_THAT(clerk.lines("List"),
                testing::Contains("000001|000001|Rua das Acácias, 10|05/12/2026|1|002|IPTU|Acerto|100,00|"));
    // A whole row whose account is changed by the lookup is saved once, with the account chosen.
    clerk.key(Qt::CTRL | Qt::Key_Return);
    pressLookupOf("?BAL:CODIGOCONTA_2");
    EXPECT_EQ(clerk.procedure(), "PesquisaPlanoContas");
    clerk.click("Conserto").key(Qt::Key_Return).key(Qt::Key_Return);
    EXPECT_THAT(
        clerk.lines("List"),
        testing::Contains("000001|000001|Rua das Acácias, 10|05/12/2026|2|006|Conserto|Acerto|100,00|"));

    clerk.press("Saída").start(Fechamento_mes).key(Qt::Key_F2).fill("Periodo", "122026");
    // Here too the lookup must come back to an unsaved row, with the period typed before it kept.
    pressLookupOf("?FEC:EMPRESA");
    clerk.click("Helena").key(Qt::Key_Return);
    EXPECT_EQ(clerk.procedure(), "Fechamento_mes");
    EXPECT_FALSE(store.select<Fecha>().exists());
    clerk.key(Qt::Key_Return);
    EXPECT_THAT(clerk.lines(), ElementsAre("1|Helena Prado|12/2026|F"));
}

TEST_F(MoneyWindows, TheLedgerFormStepsBeyondItsBrowseAndKeepsARentOnItsSlip) {
    books.generate();
    clerk.start(SelecionaBalancete)
        .fill("Imóvel", "1")
        .fill("Data", "05/12/2026")
        .press("Sim")
        .key(Qt::Key_F4);
    // The list shows one day of property 1, but the form walks the ledger past it, to the rent of
    // property 2.
    EXPECT_EQ(clerk.press("Próximo").text("Codigo Imovel"), "000002");
    // Inclui saves the 2100 before it begins a new line, which gives property 2 a total; no other
    // slip has one.
    clerk.fill("Valor", "2100").press("Inclui");
    EXPECT_THAT(books.totals(), ElementsAre(2100));
    EXPECT_EQ(clerk.text("Codigo Imovel"), "000001") << "a new line starts from the browse's property";

    // The rent of property 1 already has this property, date and account, so OK ends in the
    // duplicate key.
    clerk.fill("Código da Conta", "1")
        .fill("Código da Conta+1", "1")
        .fill("Valor", "1")
        .fill("Período", "122026");
    clerk.press("OK").answer("Imóvel + D.Receita + Cód.1 + Cód.2");
}

TEST_F(MoneyWindows, LateReceiptsNeedAValueAndTakeTheirPaymentDate) {
    clerk.start(LimitaRecibos_1).press("Sim");
    EXPECT_EQ(clerk.focused(), "Imóvel:");
    clerk.fill("Imóvel", "2").fill("Data", "10/03/2026").press("Sim");
    // The value is left empty on purpose: answering Sim must lead back to it instead of saving.
    typeCharge("1", "1", "").fill("Data Pgto.", "11/03/2026").answer("Deseja gravar", "Sim");
    EXPECT_EQ(clerk.focused(), "Valor");
    EXPECT_THAT(clerk.type("1800\n").lines(),
                ElementsAre("000002|Rua do Bosque, 20|10/03/2026|1|001|Aluguel||1.800,00||11/03/2026"));
    EXPECT_THAT(books.totals({3, 2026}), ElementsAre(1800));
}

TEST_F(MoneyWindows, APartPaymentHoldsTheDiscountUntilItCoversTheSlip) {
    store.insert(Inadimplente{
        .codigo_adm = 3, .data_vencim = {10, 12, 2026}, .valor_recibo = 1000, .valor_pago = 900});
    clerk.start(PesquisaBaixas).key(Qt::Key_Insert).answer("Informe o imóvel e o vencimento.");
    clerk.tab("3").fill("Vencimento", "10/12/2026").key(Qt::Key_F4);
    // 900 + 50 is less than the 1000 of the slip, so the cursor stays; 900 + 100 covers it and
    // lets the cursor go on.
    EXPECT_EQ(clerk.fill("Desconto", "50").key(Qt::Key_Return).focused(), "Desconto:");
    EXPECT_EQ(clerk.fill("Desconto", "100").focused(), "Data Pgto:");
    clerk.focus("Desconto").key(Qt::Key_Return);
    EXPECT_THAT(valuesOf(store.select(INA::chave_01), INA::desconto), ElementsAre(100));
}

TEST_F(MoneyWindows, MarksAreSoughtAndReopened) {
    clerk.start(Fechamento_mes).key(Qt::Key_F2).fill("Empresa", "1").type("122026").key(Qt::Key_Down);
    // The search for company 2, month 01/2026, lands on the first mark at or after it, that of
    // 11/2026.
    clerk.fill("Empresa", "2").type("112026\n").key(Qt::Key_Home).type("2\n012026\n");
    EXPECT_EQ(clerk.highlighted(), "2|Otávio Nunes|11/2026|F");
    clerk.key(Qt::Key_F4).choose("Situação", "Aberto").key(Qt::Key_Return);
    EXPECT_THAT(valuesOf(store.select(FEC::chave_01), FEC::flag), ElementsAre("F", "A"));
}

TEST_F(MoneyWindows, BulkDeletionTakesOneKindOfSettlementAndRemembersItsOptions) {
    books.runDecember();
    clerk.start(ExclusaoLancamentos);
    allProperties()
        .fill("Até#2", "31/12/2026")
        .tick("Baixas (com pagamento)")
        .tick("Baixas (por vencimento)");
    // With both kinds ticked the run is refused. With the one by payment, the two paid slips go
    // and the unpaid 1502.50 stays.
    clerk.press("Sim").answer("não as duas").tick("Baixas (por vencimento)", false).press("Sim").press("Não");
    EXPECT_THAT(books.totals(), ElementsAre(1502.50_dec));
    // The tick is remembered, but the property range is not.
    EXPECT_EQ(clerk.start(ExclusaoLancamentos).text("Baixas (com pagamento)"), "x");
    EXPECT_EQ(clerk.text("Imóvel, de"), "000000");
}

TEST_F(MoneyWindows, TheDeletingProcessesShowAYellowBarOnRed) {
    books.runDecember();
    std::vector<QColor> bars;
    // The colour is read as the progress window closes, while its bar still exists.
    session.hooks.closing.emplace_back([&](Window& window) {
        if (window.spec().kind == WindowKind::Progress)
            bars.push_back(window.widget().findChild<QProgressBar*>()->palette().color(QPalette::Highlight));
    });
    clerk.start(Exclusao_cobranca);
    allProperties();
    inDecember("Período a partir do qual vai excluir").press("Sim");
    clerk.start(ExclusaoLancamentos);
    allProperties().fill("Até#2", "31/12/2026").tick("Baixas (com pagamento)").press("Sim").press("Não");
    ASSERT_EQ(bars.size(), 2U);
    EXPECT_EQ(bars[0], bars[1]);
    EXPECT_GT(bars[0].red(), 200);
    EXPECT_GT(bars[0].green(), 150);
    EXPECT_LT(bars[0].blue(), 100);
}

TEST_F(MoneyWindows, TheProcessesThatWalkTheBooksShowAGreenBarOnBlackAndTheDeletingOnesYellowOnRed) {
    const QString greenOnBlack = "#00ff00 on #000000", yellowOnRed = "#ffff00 on #ff0000";
    clerk.start(Gera_cobranca);
    allProperties();
    inDecember("Período inicial a gerar").press("Sim").start(Reconstitui_inadimplentes);
    allProperties();
    inDecember("Período").press("Sim");
    updateBalances("01/12/2026");
    clerk.start(Exclusao_cobranca);
    allProperties();
    inDecember("Período a partir do qual vai excluir").press("Sim");
    // Five bars for four processes: the rebuild shows one while it deletes the old totals and
    // another while it builds the new ones.
    EXPECT_THAT(bars, ElementsAre(greenOnBlack, yellowOnRed, greenOnBlack, greenOnBlack, yellowOnRed));
}

TEST_F(MoneyWindows, ARebuildWhoseDeletingHalfFailsBuildsNothing) {
    clerk.start(Gera_cobranca);
    allProperties();
    inDecember("Período inicial a gerar").press("Sim").answer("3 cobranças geradas");
    // Drops the bar of the charge run, so that the one left at the end is the rebuild's.
    bars.clear();
    // Without the table of totals the deletion fails, and no green bar follows the yellow one: the
    // building half is not reached.
    store.drop(INA::table);
    clerk.start(Reconstitui_inadimplentes);
    allProperties();
    inDecember("Período").press("Sim").answer("INADIMPLENTES");
    EXPECT_EQ(clerk.message(), "");
    EXPECT_THAT(bars, ElementsAre("#ffff00 on #ff0000"));
}

} // namespace varenso
