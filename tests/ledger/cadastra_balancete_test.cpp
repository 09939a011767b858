/*
 * Saves, edits and deletes single ledger lines of the worked month and checks what the totals and
 * books show afterwards. Each test takes a Lancamento from the store or from the clerk, changes
 * its fields in memory and passes it to gravaBalancete or excluiBalancete.
 */
#include "ledger/rules/cadastra_balancete.h"
#include "support/worked_month_test.h"

namespace varenso {
namespace {

using testing::ElementsAre;

using CadastraBalanceteTest = WorkedMonthTest;

TEST_F(CadastraBalanceteTest, ARentLineStaysOnItsSlipAndKeepsTheTotalTrue) {
    clerk.generate();
    clerk.rebuild();
    Lancamento rent = linesOf(store, clerk.slip(1)).first().value();
    // Saving an unchanged line returns false; the new valor below makes it true.
    EXPECT_FALSE(gravaBalancete(store, rent));

    rent.valor = 1200;
    EXPECT_TRUE(gravaBalancete(store, rent));
    EXPECT_THAT(clerk.totals(), ElementsAre(1200, 2000, 1502.50_dec));
    excluiBalancete(store, rent);
    EXPECT_THAT(clerk.totals(), ElementsAre(2000, 1502.50_dec));
}

TEST_F(CadastraBalanceteTest, ALineChangesLandlordOnlyWithItsProperty) {
    Lancamento repair = clerk.addLine(clerk.slip(1), WorkedMonth::repair, 200, "");
    clerk.changeTenant(1, 2);
    repair.valor = 250;
    gravaBalancete(store, repair);
    EXPECT_EQ(repair.codigocliente, 1);

    const LocacaoNaData selecao = selecionaBalancete(store, 1, repair.datareceita).value();
    EXPECT_EQ(linhasDoBalancete(store, selecao).count(), 0);
    // The repair is not among the lines of the selection, yet its 250 still brings the net down to
    // -250.
    EXPECT_EQ(totaisDoBalancete(store, selecao).liquido(), -250);

    repair.codigoimovel = 3;
    gravaBalancete(store, repair);
    EXPECT_EQ(store.reread(repair)->codigocliente, 2);
    excluiBalancete(store, repair);
    EXPECT_THAT(booksOf(store), ElementsAre());
}

TEST_F(CadastraBalanceteTest, ABlankOrRepeatedLineIsRefused) {
    Lancamento twin = clerk.addLine(clerk.slip(1), WorkedMonth::repair, 200, "");
    // Without its origin the copy no longer stands for the stored line, so saving it meets that
    // line's key.
    twin.origin = {};
    EXPECT_EQ(errorOf([&] { gravaBalancete(store, twin); }).warning().name,
              "Imóvel + D.Receita + Cód.1 + Cód.2");
    // Zero counts as blank for a required amount.
    twin.valor = 0;
    EXPECT_EQ(firstBlank(twin, obrigatoriosDoBalancete), &BAL::valor);
    EXPECT_EQ(errorOf([&] { gravaBalancete(store, twin); }).fault(), Fault::Refused);
}

} // namespace
} // namespace varenso
