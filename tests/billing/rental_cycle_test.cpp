/*
 * Follows three rents from the charge to the closed month and into the next one, with the amounts
 * worked out by hand. The steps of the long test build on one another's books, so their order
 * cannot change without new figures. Steps that must be repeatable, or refused, go through
 * expectNoChange, which compares the books before and after.
 */
#include "billing/rules/fechamento_mes.h"
#include "billing/rules/transfere_lancamentos_bala.h"
#include "support/worked_month_test.h"

namespace varenso {
namespace {

using testing::ElementsAre;

using RentalCycle = WorkedMonthTest;

TEST_F(RentalCycle, OneMonthWorkedByHand) {
    // A query, not a copy: made before there are lines, it reads the ledger anew where it is used.
    const auto ledger = store.select(BAL::chave_01);
    const auto expectNoChange = [&](const auto& step) {
        const auto before = booksOf(store);
        step();
        EXPECT_EQ(booksOf(store), before);
    };

    clerk.generate();
    EXPECT_THAT(valuesOf(ledger, BAL::datapagamento), ElementsAre(Date{}, Date{}, Date{}));
    EXPECT_THAT(clerk.totals(), ElementsAre());
    expectNoChange([&] { clerk.generate(); });
    clerk.rebuild();
    EXPECT_THAT(clerk.totals(), ElementsAre(1000, 2000, 1502.50_dec));

    clerk.enterExtras();
    EXPECT_THAT(clerk.totals(), ElementsAre(1100, 1950, 1502.50_dec));
    clerk.settleFirstTwo();
    expectNoChange([&] { clerk.rebuild(); });

    clerk.calculateFees();
    const auto fees = store.select(TAX::chave_01, "202612");
    // The extra 100 of property 1 is not in the base, but the discount of property 2 is: 2000 - 50
    // = 1950, of which 8% is 156, and 5% of that fee is the 7.80 of ISS.
    EXPECT_THAT(valuesOf(fees, TAX::aluguel), ElementsAre(1000, 1950, 1502.50_dec));
    EXPECT_THAT(valuesOf(fees, TAX::percentualtaxa), ElementsAre(10, 8, 7));
    EXPECT_THAT(valuesOf(fees, TAX::valortaxa), ElementsAre(100, 156, 105.18_dec));
    EXPECT_THAT(valuesOf(fees, TAX::valoriss), ElementsAre(5, 7.80_dec, 5.26_dec));
    EXPECT_THAT(valuesOf(store.select(BAL::chave_08, 2, 2), BAL::valor), ElementsAre(0, 19.50_dec));
    EXPECT_THAT(valuesOf(store.select(BAL::chave_08, 2, 4), BAL::valor),
                ElementsAre(3.80_dec, 7.60_dec, 5.71_dec));
    expectNoChange([&] { clerk.calculateFees({2, 2}); });

    clerk.updateBalances();
    // 3050 received less 299.70 of fees, and -200 less 116.15 of fees.
    EXPECT_THAT(clerk.balances(), ElementsAre(2750.30_dec, -316.15_dec));

    Fecha mark = novoFechamento();
    mark.empresa = 1;
    mark.periodo = "122026";
    gravaFechamento(store, mark);
    expectNoChange([&] {
        EXPECT_TRUE(errorOf([&] { clerk.updateBalances(); })
                        .text()
                        .startsWith("Este período tem mes(es) fechado(s).\n"));
    });

    const auto transfer = [&] { TransfereBalancete(store, {december, january}, progress); };
    transfer();
    const auto carried = ledger.where(BAL::anomes == "202701");
    EXPECT_THAT(valuesOf(carried, BAL::datapagamento), ElementsAre(Date{}, Date{}, Date{}));
    EXPECT_THAT(clerk.totals(january), ElementsAre(1000, 2000, 1502.50_dec));
    expectNoChange(
        [&] { EXPECT_TRUE(errorOf(transfer).text().startsWith("O transporte já foi efetuado.\n")); });

    clerk.settle(clerk.slip(1, january), {5, 1, 2027});
    clerk.settle(clerk.slip(3), {8, 1, 2027});
    clerk.updateBalances(january);
    // December's balances plus what was paid in January: 2750.30 + 1000 and -316.15 + 1502.50, the
    // latter from a slip that was due in December.
    EXPECT_THAT(clerk.balances(january), ElementsAre(3750.30_dec, 1186.35_dec));
    EXPECT_THAT(clerk.balances(december), ElementsAre(2750.30_dec, -316.15_dec));
}

TEST_F(RentalCycle, ChargesEnteredBeforeAnyRebuildTotalTheWholeSlip) {
    clerk.generate();
    clerk.enterExtras();
    // The first charge on a slip totals the rent along with it. Property 3 got no charge on its
    // slip, so it has no total.
    EXPECT_THAT(clerk.totals(), ElementsAre(1100, 1950));
}

} // namespace
} // namespace varenso
