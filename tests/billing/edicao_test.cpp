/*
 * Checks the rules behind the slip and settlement windows against worked figures, without opening
 * a window. The fixture builds an EdicaoDeRecibos from a property's current tenant and a date; the
 * tests read its totals or save lines through grava, then look at the line and the slip totals.
 * Settlements go through gravaBaixa and are read back from the ledger. The last test needs no
 * store, as the acceptance rules work on plain values.
 */
#include "billing/rules/gera_cobranca.h"
#include "billing/rules/pesquisa_baixas.h"
#include "billing/rules/pesquisa_recibos.h"
#include "core/lookups.h"
#include "support/worked_month_test.h"

namespace varenso {
namespace {

using testing::ElementsAre;

struct EdicaoTest : WorkedMonthTest {
    EdicaoDeRecibos editor(int imovel, Date date, EdicaoDeRecibos::Modo modo = EdicaoDeRecibos::Cobranca) {
        return {modo, {currentTenant(store, imovel).value(), date}};
    }
};

TEST_F(EdicaoTest, TotalsCoverEveryListedDateAndTheNetOnlyTheChosenOne) {
    GeraCobrancaProcesso(store, {everyone, december - 1}, progress);
    const Recibo november = clerk.slip(1, december - 1);
    // Of these three lines the figures count just the 50: the repair has an empty type, so it is
    // not on the slip, and account 1/999 is left out although its type is that of a slip.
    clerk.addLine(november, WorkedMonth::discount, 50, Tipo::recibo);
    clerk.addLine(november, WorkedMonth::repair, 200, "");
    clerk.addLine(november, {1, 999}, 7, Tipo::recibo);

    const auto figures = [&](const EdicaoDeRecibos& window) {
        return std::vector{window.totais(store).receitas, window.totais(store).despesas,
                           window.liquido(store)};
    };
    // From November on, 1000 + 1000 of rent are listed, while the net is that of the chosen date,
    // 1000 - 50 = 950.
    EXPECT_THAT(figures(editor(1, november.vencimento)), ElementsAre(2000, 50, 950));
    // A day later the November slip is no longer listed, and no line falls on the date itself, so
    // the net is 0.
    EXPECT_THAT(figures(editor(1, november.vencimento + 1)), ElementsAre(1000, 0, 0));
    EXPECT_THAT(figures(editor(1, {})), ElementsAre(2000, 50, 0));
    EXPECT_THAT(figures(editor(1, november.vencimento, EdicaoDeRecibos::Atrasados)),
                ElementsAre(1000, 50, 950));
}

TEST_F(EdicaoTest, ASavedChargeIsCompletedAndFollowsItsPropertysTenant) {
    clerk.generate();
    clerk.changeTenant(3, 2);
    const EdicaoDeRecibos window = editor(2, clerk.slip(2).vencimento);
    Lancamento line = window.selecao.newLine();
    line.codigoconta_1 = 2;
    line.codigoconta_2 = 5;
    line.valor = 30;
    EXPECT_TRUE(window.grava(store, line));
    EXPECT_EQ(std::tuple(line.descricao, line.anomes, line.tipolancamento, line.sequencia, line.saldoatual),
              std::tuple("Desconto", "202612", "R", 1, 2970));

    // A client typed by hand does not count as a change: grava returns false instead of throwing.
    line.codigocliente = 9;
    EXPECT_FALSE(window.grava(store, line));

    line.codigoimovel = 3;
    EXPECT_TRUE(window.grava(store, line));
    EXPECT_EQ(std::pair(line.codigocliente, line.sequencia), std::pair(2, 2));
    // The 30 left one slip for the other: property 2 is back at 2000 and property 3 has 1502.50 -
    // 30 = 1472.50. Property 1 has no total because no charge was saved on its slip.
    EXPECT_THAT(clerk.totals(), ElementsAre(2000, 1472.50_dec));
}

TEST_F(EdicaoTest, AChargeNeedsPropertyDateAndAccountAndALateOneAValueToo) {
    const Date due = december.firstDay();
    for (const EdicaoDeRecibos& window : {editor(1, {}), EdicaoDeRecibos{.selecao = {.data = due}},
                                          editor(1, due), editor(1, due, EdicaoDeRecibos::Atrasados)}) {
        Lancamento line = window.selecao.newLine();
        EXPECT_EQ(errorOf([&] { window.grava(store, line); }).fault(), Fault::Refused);
    }
    EXPECT_THAT(booksOf(store), ElementsAre());
}

TEST_F(EdicaoTest, ANewTotalLeavesTheLedgerAloneAndAChangedOneSettlesIt) {
    clerk.generate();
    const Recibo slip = clerk.slip(1);
    Inadimplente total = novaBaixa(slip);
    // The new total already has a payment date, yet inserting it leaves the ledger line unpaid; it
    // is the later change of the stored total that stamps the line.
    total.data_pagamento = slip.vencimento;
    EXPECT_TRUE(gravaBaixa(store, total));
    EXPECT_FALSE(gravaBaixa(store, total));
    EXPECT_FALSE(linesOf(store, slip).first()->datapagamento);

    total.valor_pago = 1000;
    EXPECT_TRUE(gravaBaixa(store, total));
    EXPECT_EQ(linesOf(store, slip).first()->datapagamento, slip.vencimento);
}

TEST(Baixa, WhatWasPaidMustAccountForTheSlip) {
    const Inadimplente unpaid{.valor_recibo = 1000};
    const Inadimplente inPart{.valor_recibo = 1000, .valor_pago = 900};
    EXPECT_TRUE(isDescontoAceito(unpaid, 1000, 0));
    // 900 + 99.99 falls one cent short of 1000; 900 + 100 reaches it.
    EXPECT_FALSE(isDescontoAceito(inPart, 1000, 99.99_dec));
    EXPECT_TRUE(isDescontoAceito(inPart, 1000, 100));

    EXPECT_TRUE(isPagamentoAceito(unpaid, 1000));
    EXPECT_FALSE(isPagamentoAceito(inPart, 1000));
    // 1000 + 20 of multa - 5 of desconto + 3 of correction = 1018, the sum paid.
    EXPECT_TRUE(isPagamentoAceito(
        {.valor_recibo = 1000, .valor_pago = 1018, .multa = 20, .desconto = 5, .correcao_monetaria = 3},
        1000));

    // What the slip asks settles it whatever the stored total says: 0, when it was inserted by hand, or more,
    // when it counts transferred lines. The stored total still does, as it always has.
    const Inadimplente semTotal{.valor_recibo = 0, .valor_pago = 1000};
    const Inadimplente comTransferida{.valor_recibo = 1500, .valor_pago = 900};
    EXPECT_TRUE(isPagamentoAceito(semTotal, 1000));
    EXPECT_FALSE(isPagamentoAceito(comTransferida, 1000));
    EXPECT_TRUE(isPagamentoAceito({.valor_recibo = 1500, .valor_pago = 1000}, 1000));
    EXPECT_TRUE(isPagamentoAceito({.valor_recibo = 1500, .valor_pago = 1500}, 1000));
    EXPECT_FALSE(isDescontoAceito(comTransferida, 1000, 99.99_dec));
    EXPECT_TRUE(isDescontoAceito(comTransferida, 1000, 100));
}

} // namespace
} // namespace varenso
