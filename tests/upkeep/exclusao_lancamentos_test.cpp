/*
 * Checks the mass deletion of ledger lines and of slips on a worked December. Each test sets flags
 * in the shared criteria, calls run(), which applies both rules to the same store, and looks at
 * what is left.
 */
#include "support/worked_month_test.h"
#include "upkeep/rules/exclusao_lancamentos.h"

namespace varenso {
namespace {

using testing::ElementsAre;

struct ExclusaoLancamentosTest : WorkedMonthTest {
    ExclusaoLancamentosTest() { clerk.runDecember(); }

    void run() {
        ExcluiLancamentosBalancete(store, criteria, progress);
        ExcluiBaixasInadimplentes(store, criteria, progress);
    }

    // Property 1 lies outside the range, and the first date is blank until a test sets it.
    ExclusaoEmMassa criteria{.imoveis = {2, 99}, .datas = {{}, december.lastDay()}};
};

TEST_F(ExclusaoLancamentosTest, ABlankFirstDateSparesBalancesAndUnpaidSlips) {
    criteria.balancete = criteria.baixasComPagamento = true;
    run();
    EXPECT_THAT(valuesOf(store.select(BAL::chave_03), BAL::codigoimovel),
                ElementsAre(1, 1, 1, 1, 1, 1, 10, 30));
    EXPECT_THAT(clerk.totals(), ElementsAre(1100, 1502.50_dec));
}

TEST_F(ExclusaoLancamentosTest, ByDueDateTakesUnpaidSlipsTooButNeverBothWaysAtOnce) {
    const auto lines = store.select<Lancamento>().count();
    criteria.balancete = criteria.baixasComPagamento = criteria.baixasPorVencimento = true;
    EXPECT_EQ(errorOf([&] { run(); }).fault(), Fault::Refused);

    // Dropping the payment choice ends the conflict. The slip of 1502.50 that the previous test
    // spares now goes, while the ledger lines stay as they were.
    criteria.balancete = criteria.baixasComPagamento = false;
    run();
    EXPECT_THAT(clerk.totals(), ElementsAre(1100));
    EXPECT_EQ(store.select<Lancamento>().count(), lines);
}

TEST_F(ExclusaoLancamentosTest, AStoppedRunKeepsItsBatchesAndTheNextFinishes) {
    Transaction transaction{store};
    for (int day = 1; day <= 1200; ++day)
        clerk.addLine({2, december.firstDay() - day}, WorkedMonth::repair, 1, "");
    transaction.commit();
    const auto old = store.select(BAL::chave_01, 2).where(BAL::datareceita < december.firstDay());

    criteria.balancete = true;
    Progress stopped;
    stopped.cancelAfter(1);
    EXPECT_THROW(ExcluiLancamentosBalancete(store, criteria, stopped), Cancelled);
    EXPECT_EQ(old.count(), 700);
    run();
    EXPECT_EQ(old.count(), 0);
}

} // namespace
} // namespace varenso
