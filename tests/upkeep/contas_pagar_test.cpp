/*
 * Checks two upkeep windows for bills to pay: one carries the bills of recurring accounts into
 * another month, the other purges settled bills by due date. The fixture marks one account for
 * carrying over, addRecurring files January bills under it, carryJanuary fills in and confirms the
 * window, and february() reads back the copies.
 */
#include "payables/payables_test.h"
#include "upkeep/windows/exclusao_contas_pagar.h"
#include "upkeep/windows/transfere_lancamentos.h"

namespace varenso {
namespace {

using testing::ElementsAre;

struct ContasPagarTest : PayablesTest {
    ContasPagarTest() {
        store.insert(Conta{.codigoconta_1 = 2, .codigoconta_2 = recurring, .transporte = "SIM"});
    }

    // The bill is given a value, a payee and a payment date so that february() can prove that a
    // copy takes none of them along.
    void addRecurring(int imovel, int day, const QString& periodo) {
        addBill({.adm = imovel,
                 .codigo_da_conta_2 = recurring,
                 .periodo_doc = periodo,
                 .vencimento = {day, 1, 2027},
                 .valor = 90,
                 .favorecido = 5,
                 .data_baixa = {day, 1, 2027}});
    }

    Clerk& carryJanuary() {
        return clerk.start(TransfereLancamentos)
            .choose("Do período", "Janeiro")
            .fill("Ano", "2027")
            .choose("Para o período", "Fevereiro")
            .fill("Ano#2", "2027")
            .press("Sim");
    }

    QStringList february() {
        QStringList copies;
        // The bill's own period is year first, "202702", whereas periodo_doc puts the month first,
        // as in "012027".
        for (const ContaPagar& copy : store.select(CON::chave_01).where(CON::periodo == "202702")) {
            EXPECT_TRUE(copy.valor == 0 && copy.favorecido == 0 && !copy.data_baixa);
            copies << copy.periodo_doc + u' ' + copy.vencimento.toString();
        }
        return copies;
    }

    static constexpr int recurring = 7;
};

TEST_F(ContasPagarTest, RecurringBillsAreCarriedOverOnceEachUnderAHeader) {
    // Day 31 becomes 28 February. With 00 in the middle, the first two digits count up to the last
    // two: 010005 gives 020005, 120024 gives 130024, and 050005 is finished. 122026 is a real
    // month and rolls over to 012027. A blank period is not carried.
    addRecurring(1, 31, "010005");
    addRecurring(2, 10, "122026");
    addRecurring(3, 10, "050005");
    addRecurring(4, 10, "");
    addRecurring(5, 10, "120024");
    addBill({.periodo_doc = "012027", .vencimento = {10, 1, 2027}});
    // Property 5 already has its header, so the run adds only those of 1 and 2, making 3. A header
    // alone does not refuse the run.
    store.insert(Pagamento{.adm = 5, .periodo = "202702"});

    carryJanuary();
    EXPECT_THAT(february(), ElementsAre("020005 28/02/2027", "012027 10/02/2027", "130024 10/02/2027"));
    EXPECT_EQ(store.select(PAG::chave_01, "202702").count(), 3);
    clerk.press("Sim").answer("O transporte já foi efetuado.");
    EXPECT_EQ(february().size(), 3);
}

TEST_F(ContasPagarTest, AFailedCarryOverLeavesNothingToRefuseTheNext) {
    addRecurring(1, 10, "012027");
    // The error strikes when a bill changes, in the middle of the run, so headers and copies must
    // both be undone.
    database.observe(CON::table, [](Store&, const Change&) { throw Error{Fault::System, "Disco cheio"}; });
    carryJanuary().answer("Disco cheio");
    EXPECT_FALSE(store.select(PAG::chave_01, "202702").exists());
    EXPECT_TRUE(february().isEmpty());
}

TEST_F(ContasPagarTest, ABlankMonthOrAShortYearGetsTheFocusAndNothingRuns) {
    clerk.start(TransfereLancamentos);
    const auto target = [this] { return clerk.text("Para o período") + '|' + clerk.text("Ano#2"); };
    EXPECT_EQ(clerk.text("Do período") + '|' + clerk.text("Ano"), "|0000");
    EXPECT_EQ(target(), "|0000");
    clerk.choose("Do período", "Janeiro").fill("Ano", "2027");
    EXPECT_EQ(target(), "|0000") << "the target is not proposed";
    clerk.press("Sim").answer("Informe o mês");
    EXPECT_EQ(clerk.focused(), "Para o período:");
    clerk.press("Não");

    // The blank month is reported before the short year. Once the month is chosen, the same
    // message puts the focus on the year.
    clerk.start(TransfereLancamentos).fill("Ano", "27").press("Sim").answer("Informe o mês");
    EXPECT_EQ(clerk.focused(), "Do período:");
    clerk.choose("Do período", "Janeiro").press("Sim").answer("Informe o mês");
    EXPECT_EQ(clerk.focused(), "Ano:");
    EXPECT_TRUE(clerk.processes().isEmpty());
}

TEST_F(ContasPagarTest, OnlySettledBillsDueBetweenTheDatesArePurged) {
    // All four are settled on the 15th, so only the due date tells them apart; both limits, 10 and
    // 20, are included.
    for (const int day : {9, 10, 20, 21})
        addBill({.vencimento = march(day), .data_baixa = march(15)});
    addBill({.vencimento = march(15)});

    clerk.start(ExclusaoContasPagar).fill("Data, de", "10/03/2026").fill("Até", "20/03/2026").press("Sim");
    std::vector<int> left;
    for (const ContaPagar& bill : store.select(CON::chave_01))
        left.push_back(bill.vencimento.day());
    EXPECT_THAT(left, ElementsAre(9, 15, 21));
}

} // namespace
} // namespace varenso
