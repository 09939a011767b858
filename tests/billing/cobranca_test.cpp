/*
 * Checks the generation and deletion of monthly charges and the rebuilding of slip totals, on a
 * worked month with three properties. A clerk helper prepares lines, settlements and totals, the
 * process under test runs on the same store, and the remaining rows are compared as ordered lists
 * of values. Most expected lists therefore depend on the key order of the rows as well as on the
 * amounts.
 */
#include "billing/rules/exclusao_cobranca.h"
#include "billing/rules/gera_cobranca.h"
#include "billing/rules/reconstitui_inadimplentes.h"
#include "support/worked_month_test.h"

namespace varenso {
namespace {

using testing::ElementsAre;

using CobrancaTest = WorkedMonthTest;

TEST_F(CobrancaTest, RentsRunToTheContractsEndAndALateBillingDayOverflows) {
    clerk.changeProperty(1, [](Imovel& imovel) {
        imovel.dia_cobranca = 31;
        imovel.ocupacao = "locado";
        imovel.fimcontrat = {1, 5, 2027};
    });
    // Property 2 is vacant and property 3 has no end of contract, so neither gets rent; the lines
    // below all belong to property 1, whose lower-case "locado" still counts as leased.
    clerk.changeProperty(2, [](Imovel& imovel) { imovel.ocupacao = "VAZIO"; });
    clerk.changeProperty(3, [](Imovel& imovel) { imovel.fimcontrat = {}; });
    clerk.changeTenant(1, 2);
    GeraCobrancaProcesso(store, {everyone, january}, progress);

    const auto lines = store.select(BAL::chave_01);
    // Day 31 of February 2027 becomes 3 March and that of April becomes 1 May. The latter is the
    // very day the contract ends, so the end date is still charged.
    EXPECT_THAT(valuesOf(lines, BAL::datareceita),
                ElementsAre(Date{31, 1, 2027}, Date{3, 3, 2027}, Date{31, 3, 2027}, Date{1, 5, 2027}));
    // The accounting month follows the month billed and not the overflowed date: the line due on 3
    // March belongs to 202702. The period is the month before.
    EXPECT_THAT(valuesOf(lines, BAL::anomes), ElementsAre("202701", "202702", "202703", "202704"));
    EXPECT_THAT(valuesOf(lines, BAL::periodo), ElementsAre("122026", "012027", "022027", "032027"));
    EXPECT_EQ(
        lines.where(BAL::codigocliente == 2 && BAL::sequencia == 2 && BAL::descricao == "Aluguel").count(),
        4);
}

TEST_F(CobrancaTest, OnlyAChargeOrARentLineSuppressesTheMonthsRent) {
    clerk.addLine(clerk.slip(1), WorkedMonth::repair, 200, "");
    clerk.addLine(clerk.slip(2), WorkedMonth::iptu, 100, Tipo::recibo);
    clerk.addLine(clerk.slip(3), contaAluguel, 900, "");
    clerk.generate();
    // Property 1 keeps its rent of 1000 beside the repair of 200. The charge of 100 and the typed
    // rent of 900 each take the place of the rent for the other two.
    EXPECT_THAT(valuesOf(store.select(BAL::chave_01), BAL::valor), ElementsAre(1000, 200, 100, 900));
}

TEST_F(CobrancaTest, NoRunAcceptsAMonthThatIsNone) {
    // The four processes share one signature, so each is tried with month 0, month 13 and a year
    // of two digits.
    for (const auto run : {GeraCobrancaProcesso, ExcluiCobrancaProcesso, ExcluiInadimplentesProcesso,
                           ReconstituiInadimplentesProcesso})
        for (const Month month : {Month{0, 2026}, Month{13, 2026}, Month{12, 26}})
            EXPECT_EQ(errorOf([&] { run(store, {everyone, month}, progress); }).fault(), Fault::Refused);
}

TEST_F(CobrancaTest, DeletingChargesSparesWhatIsPaidEarlierOrTheOwnersAndLeavesNoDebtBehind) {
    GeraCobrancaProcesso(store, {everyone, december - 1}, progress);
    clerk.rebuild(december - 1);
    clerk.rebuild();
    clerk.settle(clerk.slip(1), {5, 12, 2026});
    clerk.addLine(clerk.slip(1), WorkedMonth::iptu, 100, Tipo::recibo);
    clerk.addLine(clerk.slip(1), WorkedMonth::discount, 20, Tipo::transferido);
    clerk.addLine(clerk.slip(2), WorkedMonth::iptu, 30, Tipo::transferido);
    clerk.addLine(clerk.slip(2), WorkedMonth::repair, 200, "");
    clerk.rebuild();

    // Only properties 1 and 2 are in range, so the 1502.50 of the third stays. The unpaid 100, the
    // open rent of 2000 and the carried 30 go; the paid rent and the owner's repair of 200 remain.
    ExcluiCobrancaProcesso(store, {{1, 2}, december}, progress);
    // The carried discount was paid with its slip, though it bears no payment date.
    EXPECT_THAT(valuesOf(store.select(BAL::chave_01).where(BAL::anomes == "202612"), BAL::valor),
                ElementsAre(1000, 20, 200, 1502.50_dec));
    // Slip 1 is left with 1000 - 20 = 980, and the total of slip 2 disappears with its last
    // charge.
    EXPECT_THAT(clerk.totals(), ElementsAre(980, 1502.50_dec));
    EXPECT_THAT(clerk.totals(december - 1), ElementsAre(1000, 2000, 1502.50_dec));
}

TEST_F(CobrancaTest, DeletingChargesKeepsATotalThatRecordsAnyPartOfASettlement) {
    // A settlement typed with a value and no date is still the only record of what was paid.
    for (const auto* typed : {&INA::valor_pago, &INA::multa, &INA::desconto, &INA::correcao_monetaria}) {
        clerk.generate();
        clerk.rebuild();
        Inadimplente settled = totalsOf(store, clerk.slip(2)).first().value();
        // One field is set per round, so each must be enough by itself to keep the total.
        store.set(settled, *typed, 35);

        ExcluiCobrancaProcesso(store, {everyone, december}, progress);
        EXPECT_FALSE(store.select(BAL::chave_01).exists());
        const std::vector<Inadimplente> kept = store.select(INA::chave_01).all();
        ASSERT_EQ(kept.size(), 1) << typed->name;
        // The amount due falls to zero with its lines, while the typed 35 stays.
        EXPECT_EQ(std::tuple(reciboOf(kept[0]), kept[0].valor_recibo, typed->of(kept[0])),
                  std::tuple(clerk.slip(2), 0, 35));
        // The kept total would otherwise still be there in the next round and spoil its count.
        store.remove(kept[0]);
    }
}

TEST_F(CobrancaTest, TheRebuildLeavesOneTrueTotalWithItsPayment) {
    clerk.generate();
    const Recibo slip = clerk.slip(1);
    Lancamento bookedElsewhere = clerk.addLine(slip, WorkedMonth::discount, 50, Tipo::recibo);
    // The line now belongs to another accounting month but to the same slip, and it must still
    // count: 1000 - 50 = 950.
    store.set(bookedElsewhere, BAL::anomes, "202611");
    // Together with the rebuilt total this makes three for one slip: one holds the bank's number,
    // another the payment. Reducing them to one must keep both.
    store.insert(Inadimplente{.codigo_adm = 1, .data_vencim = slip.vencimento, .nossonumero = "77"});
    store.insert(Inadimplente{.codigo_adm = 1,
                              .data_vencim = slip.vencimento,
                              .valor_pago = 960,
                              .multa = 10,
                              .data_pagamento = slip.vencimento});

    const auto paidTotal = [&] {
        const Inadimplente total = totalsOf(store, slip).first().value();
        return std::tuple(total.valor_pago, total.multa, total.data_pagamento, total.nossonumero);
    };
    const auto paid = std::tuple(960, 10, slip.vencimento, "77");

    expectAllOrNothing(store,
                       [&](Progress& run) { ExcluiInadimplentesProcesso(store, {{1, 2}, december}, run); });
    // Deleting the totals does not drop this one, because it records a payment; it only removes
    // the duplicates.
    EXPECT_EQ(totalsOf(store, slip).count(), 1);
    EXPECT_EQ(paidTotal(), paid);
    expectAllOrNothing(
        store, [&](Progress& run) { ReconstituiInadimplentesProcesso(store, {{1, 2}, december}, run); });
    EXPECT_THAT(clerk.totals(), ElementsAre(950, 2000));
    EXPECT_EQ(paidTotal(), paid);
}

} // namespace
} // namespace varenso
