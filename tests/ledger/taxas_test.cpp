/*
 * Runs the calculation of the administration fee, ISS and CPMF over a generated December and
 * checks what it writes. A run leaves Taxa rows by property and ledger lines on its posting day,
 * and the tests read both back after first runs, re-runs, overlapping periods and refusals.
 * CalculoDeTaxas carries whom to charge, the days to count, the posting day and whether earlier
 * fees may be replaced.
 */
#include "core/lookups.h"
#include "core/tables/financial.h"
#include "ledger/rules/calculo_taxa_adm_iss.h"
#include "support/worked_month_test.h"

namespace varenso {
namespace {

using testing::ElementsAre;

struct TaxasTest : WorkedMonthTest {
    TaxasTest() { clerk.generate(); }

    // Sees just the lines dated on December's last day, which is the posting day of criteria; a
    // run posted on another day needs its own select.
    Query<Lancamento> posted(int imovel) { return store.select(BAL::chave_01, imovel, december.lastDay()); }
    Query<Taxa> fees() { return store.select(TAX::chave_01); }
    Conta conta(int numero) { return store.find(PLA::chave_01, Grupo::despesa, numero).value(); }

    const CalculoDeTaxas criteria{everyone, december.days(), december.lastDay()};
};

TEST_F(TaxasTest, EachIncidenceHasItsBaseAndRate) {
    const struct {
        const char* incidencia;
        CodigoConta conta;
        // extra is the amount added to property 2, whose rent is 2000; the rest is the expected
        // result. With "02" the rate follows the base: 1000 still pays 10, 1000.01 pays 7
        // (70.0007, rounded to 70) and 2000.01 pays 0. With "03" the discount gives 2000 - 2100 =
        // -100, which charges 0 and not a negative fee. Of two rent lines "01" takes the 400
        // alone, where "03" adds them up to 2400.
        Decimal extra, base, rate, fee;
    } cases[] = {
        {"01", contaAluguel, 400, 400, 8, 32},
        {"01", WorkedMonth::iptu, 400, 2000, 8, 160},
        {"03", contaAluguel, 400, 2400, 8, 192},
        {"03", WorkedMonth::discount, 2100, -100, 8, 0},
        {"02", WorkedMonth::discount, 1000, 1000, 10, 100},
        {"02", WorkedMonth::discount, 999.99_dec, 1000.01_dec, 7, 70},
        {"02", WorkedMonth::iptu, 0.01_dec, 2000.01_dec, 0, 0},
        {"", WorkedMonth::iptu, 400, 0, 8, 0},
    };
    for (const auto& test : cases) {
        // Never committed, so each case is rolled back at the end of its turn and the next starts
        // from the same month.
        const Transaction undone{store};
        clerk.changeProperty(2, [&](Imovel& imovel) { imovel.incidencia = test.incidencia; });
        clerk.addLine({2, {20, 12, 2026}}, test.conta, test.extra, Tipo::recibo);
        clerk.calculateFees();
        const Taxa row = store.find(TAX::chave_01, "202612", 2).value();
        EXPECT_EQ(std::tuple(row.aluguel, row.percentualtaxa, row.valortaxa),
                  std::tuple(test.base, test.rate, test.fee));
    }
}

TEST_F(TaxasTest, OnePassForTheCurrentTenantAndNoneWithoutATenant) {
    clerk.changeTenant(1, 2);
    clerk.changeProperty(1, [](Imovel& imovel) { imovel.calculataxaadm = "NÃO"; });
    store.remove(currentTenant(store, 2).value());
    clerk.calculateFees();

    // Property 2 has no tenant and gets no row. Property 1 keeps its row in spite of "NÃO", but
    // has no administration line among those posted.
    EXPECT_THAT(valuesOf(fees(), TAX::codigoimovel), ElementsAre(1, 3));
    EXPECT_THAT(valuesOf(posted(1), BAL::descricao), ElementsAre("ISS", "CPMF"));
    // The property had two tenants, yet there is one line for each charge, and both go to the
    // landlord it has now.
    EXPECT_THAT(valuesOf(posted(1), BAL::codigocliente), ElementsAre(2, 2));
}

TEST_F(TaxasTest, ARerunReplacesOnlyItsOwnLinesAndDoesNotTaxThem) {
    Conta administration = conta(1);
    // With the fee account marked for ipmf, a re-run that counted the first run's lines would
    // change the CPMF. It must stay 1000 x 0.38 percent = 3.80 for property 1.
    store.set(administration, PLA::ipmf, "SIM");
    store.insert(Conta{.codigoconta_1 = 2, .codigoconta_2 = 7, .classificacao = Classificacao::taxaComer});
    clerk.addLine({3, december.lastDay()}, {2, 7}, 500, "");
    clerk.addLine({3, december.lastDay()}, {2, 2}, 2.50_dec, Tipo::recibo);
    clerk.calculateFees();

    clerk.changeProperty(1, [](Imovel& imovel) { imovel.taxaadmini = 5; });
    // The helper has to end on a completed run, since the new 5 percent shows in the values below.
    expectAllOrNothing(store, [&](Progress& run) { CalculaTaxas(store, criteria, run); });
    EXPECT_THAT(valuesOf(posted(1), BAL::valor), ElementsAre(50, 0, 2.50_dec, 3.80_dec));
    // The hand-made 2.50 and 500 survive the re-run. The 2.50 also lowers the base: 1502.50 - 2.50
    // = 1500, and 7 percent of it is 105, where the other tests get 105.18. The 500 does not enter
    // the base.
    EXPECT_THAT(valuesOf(posted(3), BAL::valor), ElementsAre(105, 2.50_dec, 5.25_dec, 5.71_dec, 500));
    EXPECT_EQ(fees().count(), 3);

    // Nor does a run that replaces them from another day.
    CalculoDeTaxas otherDay = criteria;
    otherDay.lancamento = {4, 1, 2027};
    // Without this, posting the same period on a second day is refused.
    otherDay.substituiAnteriores = true;
    CalculaTaxas(store, otherDay, progress);
    EXPECT_THAT(valuesOf(store.select(BAL::chave_01, 1, otherDay.lancamento), BAL::valor),
                ElementsAre(50, 0, 2.50_dec, 3.80_dec));
    // Property 1 had no hand-made line on the old day, so nothing may stay behind there.
    EXPECT_FALSE(posted(1).exists());
}

TEST_F(TaxasTest, ARunKeepsTheRowsThatAnotherPeriodPostedInItsMonth) {
    // December's fees go in on the 4th of January, and January's at its end.
    const Date fourth{4, 1, 2027};
    CalculaTaxas(store, {everyone, december.days(), fourth}, progress);
    store.insert(Taxa{.anomes = "202701", .codigoimovel = 3, .valortaxa = 1}); // of a version without dates
    const CalculoDeTaxas january{everyone, WorkedMonth::january.days(), WorkedMonth::january.lastDay()};
    CalculaTaxas(store, january, progress);
    CalculaTaxas(store, january, progress);

    EXPECT_THAT(valuesOf(fees().where(TAX::datalancamento == fourth), TAX::valortaxa),
                ElementsAre(100, 160, 105.18_dec));
    EXPECT_EQ(fees().where(TAX::datalancamento == WorkedMonth::january.lastDay()).count(), 3);
    // Three rows from December and three from January. The undated row counts as January's own and
    // was replaced, or there would be seven.
    EXPECT_EQ(fees().count(), 6);
}

TEST_F(TaxasTest, ARunKeepsTheFeesThatAnotherPeriodPostedOnItsDay) {
    // Dated in the second half of the month, so a run over the first half must not see it.
    clerk.addLine({2, {20, 12, 2026}}, WorkedMonth::iptu, 400, Tipo::recibo);
    const Date last = december.lastDay(), fourth{4, 1, 2027};
    const CalculoDeTaxas firstHalf{everyone, {december.firstDay(), {15, 12, 2026}}, last};
    CalculaTaxas(store, firstHalf, progress);
    const auto before = booksOf(store);

    const QString refusal = "As taxas de 01/12/2026 a 15/12/2026 já foram lançadas em 31/12/2026.\n"
                            "Lance as deste período em outro dia.";
    const Range<Date> otherPeriods[] = {
        {{16, 12, 2026}, last},                // after it
        {{10, 12, 2026}, last},                // over its end
        {{25, 11, 2026}, {5, 12, 2026}},       // over its start
        {{5, 12, 2026}, {10, 12, 2026}},       // inside it
        {december.firstDay(), {14, 12, 2026}}, // inside it, from its first day
        december.days(),                       // around it
    };
    for (const Range<Date>& periodo : otherPeriods) {
        SCOPED_TRACE((periodo.first.toString() + " a " + periodo.last.toString()).toStdString());
        // Same posting day as firstHalf, which is what makes the periods clash; even a period that
        // shares no day with it is refused.
        CalculoDeTaxas other{everyone, periodo, last};
        EXPECT_EQ(errorOf([&] { other.check(store); }).text(), refusal);
        // Allowing replacement does not lift this refusal, since the fees on that day belong to
        // another period.
        for (const bool replacing : {false, true}) {
            other.substituiAnteriores = replacing;
            EXPECT_EQ(errorOf([&] { CalculaTaxas(store, other, progress); }).text(), refusal);
        }
        EXPECT_EQ(booksOf(store), before);
    }

    // The same period again is a re-run, which replaces the fees of its day.
    clerk.changeProperty(1, [](Imovel& imovel) { imovel.taxaadmini = 5; });
    CalculaTaxas(store, firstHalf, progress);
    EXPECT_THAT(valuesOf(fees(), TAX::valortaxa), ElementsAre(50, 160, 105.18_dec));
    EXPECT_EQ(valuesOf(posted(1), BAL::valor).front(), 50);

    // On another day the second half goes in beside the first, which a run of its own still replaces.
    const CalculoDeTaxas secondHalf{everyone, {{16, 12, 2026}, last}, fourth};
    CalculaTaxas(store, secondHalf, progress);
    CalculaTaxas(store, firstHalf, progress);
    // Rows of the first half come first, then those of the second, where just property 2 has
    // something to charge: 400 at 8 percent is 32. Running firstHalf last leaves these three
    // alone.
    EXPECT_THAT(valuesOf(fees(), TAX::valortaxa), ElementsAre(50, 160, 105.18_dec, 0, 32, 0));
    EXPECT_THAT(valuesOf(posted(2), BAL::valor), ElementsAre(160, 20, 8, 7.60_dec));
    EXPECT_THAT(valuesOf(store.select(BAL::chave_01, 2, fourth), BAL::valor), ElementsAre(32, 4, 1.60_dec));
}

TEST_F(TaxasTest, ARefusedOrFailedRunKeepsTheEarlierFees) {
    clerk.calculateFees({1, 2});
    // Takes a key that the run needs for property 3 on that day, so the run fails with a duplicate
    // and has to take back what it wrote.
    clerk.addLine({3, december.lastDay()}, {2, 3}, 1, Tipo::recibo);
    const auto before = booksOf(store);
    const auto failure = [&](const CalculoDeTaxas& run) {
        return errorOf([&] { CalculaTaxas(store, run, progress); });
    };

    EXPECT_EQ(failure(criteria).fault(), Fault::DuplicateKey);
    EXPECT_EQ(failure({everyone, {}, december.lastDay()}).fault(), Fault::Refused);
    EXPECT_EQ(failure({everyone, december.days(), {}}).fault(), Fault::Refused);
    EXPECT_EQ(failure({everyone, december.days(), {4, 1, 2027}}).text(),
              "As taxas deste período já foram lançadas em 31/12/2026. Substituir?");
    store.remove(conta(4));
    EXPECT_EQ(failure(criteria).text().section(u'\n', 0, 0),
              "Conta de CPMF não classificada no Plano de Contas");
    // Account 4 is still gone here, so this message shows that the administration account is
    // looked for before the CPMF one.
    store.remove(conta(1));
    EXPECT_EQ(failure(criteria).text().section(u'\n', 0, 0),
              "Conta \"Taxa de Administração\" não classificada no Plano de Contas");
    EXPECT_EQ(booksOf(store), before);
}

} // namespace
} // namespace varenso
