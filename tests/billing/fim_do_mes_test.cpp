/*
 * Checks what happens to the books at month end: balances are updated, the month is closed by a
 * mark, and its lines are carried to another month. A test prepares the books through the clerk or
 * with a few lines of its own, runs a process and compares the balances, totals or copies it
 * leaves. Where a refusal must leave no trace, booksOf is taken before and after it; that first
 * snapshot has to follow the last mark or line written in preparation.
 */
#include "billing/rules/atualiza_saldos.h"
#include "billing/rules/fechamento_mes.h"
#include "billing/rules/pesquisa_baixas.h"
#include "billing/rules/pesquisa_recibos.h"
#include "billing/rules/transfere_lancamentos_bala.h"
#include "core/tables/financial.h"
#include "core/tables/payables.h"
#include "ledger/rules/cadastra_balancete.h"
#include "ledger/rules/calculo_taxa_adm_iss.h"
#include "support/worked_month_test.h"

namespace varenso {
namespace {

using testing::ElementsAre;

struct FimDoMesTest : WorkedMonthTest {
    // Leaves the flag as novoFechamento sets it, which is closed. The mark is returned so that a
    // test can reopen the month, or move it, by changing the same record and saving it again.
    Fecha close(int landlord, const QString& periodo) {
        Fecha mark = novoFechamento();
        mark.empresa = landlord;
        mark.periodo = periodo;
        gravaFechamento(store, mark);
        return mark;
    }
    // Flags the account for the transfer, which otherwise leaves a line such as the repair behind.
    // The account must exist, because value() is called on what is found.
    void carry(CodigoConta codigo) {
        Conta conta = store.find(PLA::chave_01, codigo.grupo, codigo.numero).value();
        store.set(conta, PLA::transporte, "SIM");
    }
};

TEST_F(FimDoMesTest, ABalanceOpensWithTheLatestOneBeforeAndAnEarlierRunDeletesThoseAfter) {
    clerk.runDecember();
    const Month march = january + 2;
    // February has no balance, so March opens with December's: 2750.30 - 750.30 = 2000. The second
    // landlord's March line is worth 0 and gives no balance.
    clerk.addLine({2, march.firstDay()}, WorkedMonth::repair, 750.30_dec, "", march.firstDay());
    clerk.addLine({3, march.firstDay()}, WorkedMonth::repair, 0, "", march.firstDay());
    expectAllOrNothing(store,
                       [&](Progress& run) { AtualizaSaldosProcesso(store, {everyone, march.days()}, run); });
    EXPECT_THAT(clerk.balances(march), ElementsAre(2000));

    // A balance is itself a ledger line, and its month shows in the payment date, not in the
    // receipt date of 1911.
    const Lancamento line = saldoAnterior(store, 1, march.lastDay() + 1).value();
    EXPECT_EQ(std::tuple(line.datareceita, line.codigoimovel, line.codigoconta_1, line.codigoconta_2,
                         line.datapagamento),
              std::tuple(Date{11, 11, 1911}, 20, 9, 999, march.lastDay()));

    AtualizaSaldosProcesso(store, {{2, 2}, december.days()}, progress);
    EXPECT_THAT(clerk.balances(march), ElementsAre(2000));
    clerk.updateBalances();
    EXPECT_THAT(clerk.balances(march), ElementsAre());
}

TEST_F(FimDoMesTest, AMonthUpdatedInTwoHalvesHasOneBalanceAndNeverLosesTheFirst) {
    clerk.runDecember();
    AtualizaSaldosProcesso(store, {everyone, {december.firstDay(), {15, 12, 2026}}}, progress);
    // Slips of 1100 and 1950 were paid by the 15th, 3050 together, and the repair of 200 leaves
    // the other landlord at -200. The second half brings in the fees of the 31st.
    EXPECT_THAT(clerk.balances(), ElementsAre(3050, -200));
    AtualizaSaldosProcesso(store, {everyone, restOfMonth({16, 12, 2026})}, progress);
    EXPECT_THAT(clerk.balances(), ElementsAre(2750.30_dec, -316.15_dec));

    // The month now has its one balance, so starting again on the 16th would lose the payments of
    // the 5th to the 15th. The error names the day to start from instead.
    const auto secondHalfAgain = [&] {
        AtualizaSaldosProcesso(store, {everyone, restOfMonth({16, 12, 2026})}, progress);
    };
    EXPECT_TRUE(errorOf(secondHalfAgain).text().endsWith("a partir de 01/12/2026."));
    EXPECT_THAT(clerk.balances(), ElementsAre(2750.30_dec, -316.15_dec));

    // Nothing was paid before the 5th, so nothing can be lost.
    AtualizaSaldosProcesso(store, {everyone, restOfMonth({5, 12, 2026})}, progress);
    EXPECT_THAT(clerk.balances(), ElementsAre(2750.30_dec, -316.15_dec));
}

TEST_F(FimDoMesTest, TheUpdateRefusesBadDatesAndClosedMonthsOfItsOwnLandlords) {
    // A period that is accepted is really updated, so the calls below run on one another's
    // results. An error with another fault counts as not refused.
    const auto isRefused = [&](Range<int> landlords, Range<Date> period) {
        try {
            AtualizaSaldosProcesso(store, {landlords, period}, progress);
            return false;
        } catch (const Error& error) {
            return error.fault() == Fault::Refused;
        }
    };
    Fecha mark = close(2, "122026");
    EXPECT_TRUE(isRefused({1, 1}, {{}, december.lastDay()}));
    EXPECT_TRUE(isRefused({1, 1}, {december.lastDay(), december.firstDay()}));
    EXPECT_TRUE(isRefused({1, 2}, {{1, 11, 2026}, january.lastDay()}));
    EXPECT_FALSE(isRefused({1, 1}, december.days()));
    EXPECT_FALSE(isRefused({1, 2}, january.days()));
    // A closed month after the period blocks it too: December is closed for landlord 2, so
    // November is refused to 2 and accepted for 1.
    EXPECT_TRUE(isRefused({2, 2}, (december - 1).days()));
    EXPECT_FALSE(isRefused({1, 1}, (december - 1).days()));

    mark.flag = SituacaoDoMes::aberto;
    gravaFechamento(store, mark);
    EXPECT_FALSE(isRefused({1, 2}, december.days()));
}

TEST_F(FimDoMesTest, AClosedMonthKeepsItsBalancesFromAnUpdateOfAMonthBefore) {
    clerk.runDecember();
    // The January balance becomes 2750.30 - 100 = 2650.30, and an update of December would have to
    // delete it. Landlord 2 has no January balance, so the error names client 1.
    clerk.addLine({2, january.firstDay()}, WorkedMonth::repair, 100, "", january.firstDay());
    clerk.updateBalances(january);
    ASSERT_THAT(clerk.balances(january), ElementsAre(2650.30_dec));
    close(1, "012027");
    close(2, "012027");
    const auto before = booksOf(store);

    EXPECT_EQ(errorOf([&] { clerk.updateBalances(); }).text(),
              "O mês 01/2027 do cliente 000001 está fechado, e a atualização excluiria o seu saldo.\n"
              "Você pode reabri-lo em \"A-Dados -> 1-Varenso -> 6-Balancete -> 4-Fechamento do Mês\", e "
              "atualizar os saldos de 12/2026 até ele.");
    EXPECT_EQ(booksOf(store), before);
}

TEST_F(FimDoMesTest, NothingThatWouldChangeAClosedMonthsBalanceIsWritten) {
    clerk.generate();
    clerk.rebuild();
    clerk.enterExtras();
    clerk.settleFirstTwo();
    clerk.calculateFees();
    // No balance has been stored for December at this point, so the refusals below rest on the
    // marks alone.
    close(1, "122026");
    Fecha secondLandlords = close(2, "122026");
    const auto before = booksOf(store);

    const auto line = [&](int imovel, Date date, CodigoConta conta) {
        return store.find(BAL::chave_01, imovel, date, conta.grupo, conta.numero).value();
    };
    const auto settleThird = [&](Date paid) {
        Inadimplente total = totalsOf(store, clerk.slip(3)).first().value();
        total.valor_pago = total.valor_recibo;
        total.data_pagamento = paid;
        gravaBaixa(store, total);
    };
    const Date due = clerk.slip(1).vencimento, repaired{15, 12, 2026};
    const EdicaoDeRecibos charges{.selecao = selecionaBalancete(store, 1, due).value()};
    // These fees would be posted in January, which is open, but replacing the earlier ones takes
    // lines paid on 31/12 out of closed December.
    CalculoDeTaxas fromJanuary{everyone, december.days(), {4, 1, 2027}};
    fromJanuary.substituiAnteriores = true;

    // The landlord is the one the error must name. The cases share one store, which works because
    // a refused write leaves the books as they were.
    const struct {
        const char* write;
        int landlord;
        std::function<void()> run;
    } cases[] = {
        {"a settlement by hand", 2, [&] { settleThird({29, 12, 2026}); }},
        {"a settlement undone", 1,
         [&] {
             Inadimplente total = totalsOf(store, clerk.slip(1)).first().value();
             total.data_pagamento = {};
             gravaBaixa(store, total);
         }},
        {"a paid line posted", 1,
         [&] {
             Lancamento posted = selecionaBalancete(store, 1, {20, 12, 2026}).value().newLine();
             posted.codigoconta_1 = WorkedMonth::repair.grupo;
             posted.codigoconta_2 = WorkedMonth::repair.numero;
             posted.valor = 10;
             posted.periodo = december.monthFirst();
             posted.datapagamento = {20, 12, 2026};
             gravaBalancete(store, posted);
         }},
        {"a paid line changed", 2,
         [&] {
             Lancamento changed = line(3, repaired, WorkedMonth::repair);
             changed.valor = 300;
             gravaBalancete(store, changed);
         }},
        {"a paid line moved out of the month", 2,
         [&] {
             // The new month is open, but the line also leaves December, so the month it was paid
             // in before the change counts as well.
             Lancamento moved = line(3, repaired, WorkedMonth::repair);
             moved.datapagamento = {5, 1, 2027};
             gravaBalancete(store, moved);
         }},
        {"a paid line deleted", 2, [&] { excluiBalancete(store, line(3, repaired, WorkedMonth::repair)); }},
        {"a paid charge changed", 1,
         [&] {
             Lancamento changed = line(1, due, WorkedMonth::iptu);
             changed.valor = 150;
             charges.grava(store, changed);
         }},
        {"a paid charge deleted", 1, [&] { ExcluiRecibo(store, line(1, due, contaAluguel)); }},
        {"the fee run", 1, [&] { clerk.calculateFees(); }},
        {"a fee run that replaces the month's", 1, [&] { CalculaTaxas(store, fromJanuary, progress); }},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(errorOf(test.run).text(),
                  QString{"O mês 12/2026 do cliente 00000%1 está fechado: o seu saldo não pode mudar.\n"
                          "Você pode reabri-lo em \"%2\"."}
                      .arg(test.landlord)
                      .arg(caminhoDoFechamento))
            << test.write;
        EXPECT_EQ(booksOf(store), before) << test.write;
    }

    // What is unpaid, or paid in an open month, is no closed month's.
    clerk.addLine({1, {20, 12, 2026}}, WorkedMonth::iptu, 10, Tipo::recibo);
    EXPECT_NO_THROW(ExcluiRecibo(store, line(1, {20, 12, 2026}, WorkedMonth::iptu)));
    EXPECT_NO_THROW(settleThird({4, 1, 2027}));
    secondLandlords.flag = SituacaoDoMes::aberto;
    gravaFechamento(store, secondLandlords);
    EXPECT_NO_THROW(settleThird({29, 12, 2026}));
}

TEST_F(FimDoMesTest, ALandlordHasOneMarkAMonthInCalendarOrder) {
    close(1, "012027");
    Fecha mark = close(1, "032026");
    EXPECT_EQ(errorOf([&] { close(1, "032026"); }).warning().name, "Empresa+Periodo invertido");
    EXPECT_EQ(errorOf([&] { close(1, "132026"); }).fault(), Fault::Refused);
    EXPECT_EQ(errorOf([&] { close(0, "042026"); }).fault(), Fault::Refused);

    // The March mark becomes May's. The search returns the first mark at or after the month asked,
    // comparing the year before the month: as plain text 012027 would sort before 052026, but
    // inverted they are 202701 and 202605.
    mark.periodo = "052026";
    gravaFechamento(store, mark);
    EXPECT_EQ(procuraFechamento(store, 1, "042026").value().periodoinvertido, "202605");
    EXPECT_EQ(procuraFechamento(store, 1, "062026").value().periodoinvertido, "202701");
}

TEST_F(FimDoMesTest, TheTransferKeepsToTheTargetMonthAndTotalsOnlySlips) {
    carry(WorkedMonth::repair);
    const Date last = january.lastDay();
    clerk.addLine({1, last}, contaAluguel, 1000, Tipo::recibo);
    clerk.addLine({1, last}, WorkedMonth::iptu, 100, Tipo::recibo);
    clerk.addLine({2, last}, WorkedMonth::repair, 200, "", last);
    clerk.rebuild(january);
    clerk.settle({1, last}, last);

    TransferenciaDeMes criteria{.origem = january};
    criteria.proposeDestino();
    expectAllOrNothing(store, [&](Progress& run) { TransfereBalancete(store, criteria, run); });

    // February has no 31st, so the copies are due on the 28th. The paid January lines come out
    // unpaid, the IPTU stays behind because its account is not carried, and the repair is copied
    // but, having no slip type, adds nothing to the totals.
    const auto copies = store.select(BAL::chave_04, Date{28, 2, 2027});
    EXPECT_THAT(valuesOf(copies.where(BAL::periodo == "012027" && BAL::datapagamento == Date{}), BAL::valor),
                ElementsAre(1000, 200));
    EXPECT_THAT(clerk.totals(january + 1), ElementsAre(1000));
    EXPECT_EQ(totalsOf(store, {1, {28, 2, 2027}}).first().value().valor_pago, 0);
}

TEST_F(FimDoMesTest, LinesThatFallOnTheSameLastDayAreAddedUp) {
    for (const int day : {5, 30, 31})
        clerk.addLine({1, {day, 1, 2027}}, contaAluguel, day, Tipo::recibo);
    TransfereBalancete(store, {january, january + 1}, progress);
    // The 30th and the 31st both become 28/02, with the same account and type: 30 + 31 = 61.
    EXPECT_THAT(valuesOf(store.select(BAL::chave_06, 1, "202702"), BAL::valor), ElementsAre(5, 61));
    EXPECT_THAT(clerk.totals(january + 1), testing::UnorderedElementsAre(5, 61));
}

TEST_F(FimDoMesTest, AClashOfUnlikeCopiesUndoesTheTransferAndNamesTheLine) {
    // One rent is a slip line and the other has an empty type, so they are not added up, and both
    // copies would need the key of 28/02, account 1/001.
    clerk.addLine({1, {30, 1, 2027}}, contaAluguel, 1000, Tipo::recibo);
    clerk.addLine({1, {31, 1, 2027}}, contaAluguel, 1000, "");
    const auto before = booksOf(store);
    EXPECT_EQ(errorOf([&] { TransfereBalancete(store, {january, january + 1}, progress); }).text(),
              "Chave duplicada\nImóvel 000001, 28/02/2027, conta 1/001");
    EXPECT_EQ(booksOf(store), before);
}

TEST_F(FimDoMesTest, BillsOfACarriedAccountBlockTheirMonth) {
    // Account 2/6 is the repair account. The bill blocks the transfer once that account is
    // carried, and then in January, when it is due, but not in December.
    store.insert(ContaPagar{
        .adm = 1, .codigo_da_conta_1 = 2, .codigo_da_conta_2 = 6, .vencimento = january.lastDay()});
    EXPECT_NO_THROW(VerificaTransporteContas(store, january, progress));
    carry(WorkedMonth::repair);
    EXPECT_NO_THROW(VerificaTransporteContas(store, december, progress));
    EXPECT_EQ(errorOf([&] { VerificaTransporteContas(store, january, progress); }).title(), "ATENÇÃO");
}

} // namespace
} // namespace varenso
