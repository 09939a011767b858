/*
 * Checks that the total of a slip follows its ledger lines. Lines put in with store.insert bypass
 * the rules and leave the total untouched; those that go through IncluiRecibo, AlteraRecibo or
 * ExcluiRecibo correct it in the same step. Payment runs the other way: GravaBaixaRecibos takes a
 * changed total and stamps its date on the rent lines. A line to be changed or deleted must be the
 * copy last returned or reread, or the rule refuses it.
 */
#include "billing/rules/recibos.h"
#include "support/data_test.h"
#include "support/printers.h"

namespace varenso {
namespace {

const Recibo march{1, {10, 3, 2026}};
const Recibo april{1, {10, 4, 2026}};

class RecibosTest : public DataTest {
protected:
    static Lancamento line(Recibo recibo, CodigoConta conta, Decimal valor, QString tipo = Tipo::recibo) {
        return {.datareceita = recibo.vencimento,
                .codigoimovel = recibo.imovel,
                .codigoconta_1 = conta.grupo,
                .codigoconta_2 = conta.numero,
                .valor = valor,
                .tipolancamento = std::move(tipo)};
    }
    Lancamento include(Lancamento added) {
        IncluiRecibo(store, added);
        return added;
    }
    // An empty answer means that no total is stored, which is not the same as a total of 0.
    std::optional<Decimal> total(Recibo recibo) {
        const auto found = totalsOf(store, recibo).first();
        return found ? std::optional{found->valor_recibo} : std::nullopt;
    }
};

TEST_F(RecibosTest, AMissingTotalTakesEverySlipLineOfItsDate) {
    store.insert(line(march, contaAluguel, 1000));
    store.insert(line(march, {1, 3}, 20, Tipo::transferido));
    store.insert(line(march, {2, 6}, 200, ""));
    store.insert(line(march, {3, 1}, 7));
    // The first include finds no total and builds it from the ledger: 1000 + 20 - 50 = 970. The
    // line with an empty type and the one of account group 3 do not count.
    include(line(march, {2, 5}, 50));
    EXPECT_EQ(total(march), 970);

    include(line(april, {2, 5}, 50));
    EXPECT_EQ(total(april), -50);
}

TEST_F(RecibosTest, AChangedLineCorrectsTheSlipItLeavesAndTheOneItJoins) {
    Lancamento rent = include(line(march, contaAluguel, 1000));
    Lancamento tax = include(line(march, {1, 2}, 1000));

    // As an expense the 1000 cancels the rent, and a slip that still has lines keeps its total
    // even at 0. When its last line leaves, further down, the total goes too.
    tax.codigoconta_1 = Grupo::despesa;
    AlteraRecibo(store, tax);
    EXPECT_EQ(total(march), 0);

    tax.datareceita = april.vencimento;
    AlteraRecibo(store, tax);
    EXPECT_EQ(total(march), 1000);
    EXPECT_EQ(total(april), -1000);

    rent.codigoimovel = 2;
    AlteraRecibo(store, rent);
    EXPECT_EQ(total(march), std::nullopt);
    EXPECT_EQ(total({2, march.vencimento}), 1000);
}

TEST_F(RecibosTest, ALineWithoutATotalCanBeDeletedAndTheLastOneTakesTheTotalAway) {
    const Lancamento rent = store.insert(line(march, contaAluguel, 1000));
    ExcluiRecibo(store, store.insert(line(march, {1, 2}, 100)));
    EXPECT_EQ(total(march), 1000);
    ExcluiRecibo(store, rent);
    EXPECT_EQ(total(march), std::nullopt);
}

TEST_F(RecibosTest, APaymentOutlivesTheLinesOfItsSlip) {
    const Lancamento rent = include(line(march, contaAluguel, 1000));
    Inadimplente slip = totalsOf(store, march).first().value();
    slip.valor_pago = 1000;
    slip.data_pagamento = march.vencimento;
    GravaBaixaRecibos(store, slip);

    // The settlement has stamped the line, so it is read again before it is deleted. The total
    // falls to 0 but stays, because it carries the payment.
    ExcluiRecibo(store, store.reread(rent).value());
    EXPECT_EQ(total(march), 0);
    include(line(march, {1, 2}, 1000));
    EXPECT_EQ(totalsOf(store, march).first().value().data_pagamento, march.vencimento);
}

TEST_F(RecibosTest, SettlingStampsOnlyRentLinesAndCanBeUndone) {
    const Lancamento rent = include(line(march, contaAluguel, 1000));
    // Another due date, a transferred line and a line with an empty type: the payment of the March
    // slip must pass them by.
    const Lancamento others[] = {include(line(april, contaAluguel, 1000)),
                                 include(line(march, {1, 3}, 20, Tipo::transferido)),
                                 store.insert(line(march, {2, 6}, 200, ""))};
    Inadimplente slip = totalsOf(store, march).first().value();
    for (const Date paid : {Date{12, 3, 2026}, Date{}}) {
        slip.data_pagamento = paid;
        GravaBaixaRecibos(store, slip);
        EXPECT_EQ(store.reread(slip)->data_pagamento, paid);
        EXPECT_EQ(store.reread(rent)->datapagamento, paid);
        for (const Lancamento& other : others)
            EXPECT_FALSE(store.reread(other)->datapagamento);
    }
}

TEST_F(RecibosTest, AFailureChangesNothingAndTheCallCanBeRepeated) {
    Lancamento rent = include(line(march, contaAluguel, 1000));
    EXPECT_TRUE(
        errorOf([&] { include(line(march, contaAluguel, 5)); }).text().startsWith("Erro na transação - "));

    const Lancamento stale = rent;
    rent.valor = 1100;
    AlteraRecibo(store, rent);
    EXPECT_EQ(errorOf([&] { ExcluiRecibo(store, stale); }).fault(), Fault::ChangedElsewhere);
    EXPECT_EQ(total(march), 1100);

    Inadimplente slip = totalsOf(store, march).first().value();
    slip.data_pagamento = march.vencimento;
    // With the ledger table out of reach the lines cannot be stamped, and the total must then stay
    // undated as well. The same record is used again afterwards, so the failure must not have left
    // it looking saved.
    store.rename(BAL::table, BWK::table);
    EXPECT_THROW(GravaBaixaRecibos(store, slip), Error);
    EXPECT_FALSE(store.reread(slip)->data_pagamento);

    store.rename(BWK::table, BAL::table);
    GravaBaixaRecibos(store, slip);
    EXPECT_EQ(store.reread(rent)->datapagamento, march.vencimento);
}

} // namespace
} // namespace varenso
