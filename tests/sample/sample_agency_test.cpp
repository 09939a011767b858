/*
 * Checks the sample agency that writeSampleAgency puts in a store. Its tables must come out equal
 * when written twice and must agree with each other, and a balance read for a date must equal the
 * payments summed up to the day before. The fixture fills a store for each test, so the tests only
 * read from it.
 */
#include "billing/rules/razao.h"
#include "core/dictionary.h"
#include "core/lookups.h"
#include "core/tables/financial.h"
#include "core/tables/ledger.h"
#include "core/tables/properties.h"
#include "sample/sample_agency.h"
#include "support/data_test.h"

namespace varenso {
namespace {

struct SampleAgency : DataTest {
    SampleAgency() { writeSampleAgency(store); }
};

TEST_F(SampleAgency, IsTheSameEveryTime) {
    Store again{Database::scratch()};
    // The scratch database needs its tables before the agency can be written to it.
    for (const Table* table : dataFolderTables())
        again.create(*table);
    writeSampleAgency(again);

    for (const Table* table : dataFolderTables()) {
        // Rows are compared pairwise in the order each Selection yields them, so a different order
        // or count fails too.
        const auto isSame = [&](const AnyRow& a, const AnyRow& b) { return table->isEqual(*a, *b); };
        EXPECT_TRUE(
            std::ranges::equal(Selection{store, *table}.take(), Selection{again, *table}.take(), isSame))
            << table->names.label;
    }
}

TEST_F(SampleAgency, HangsTogether) {
    // The count is compared with a bool: a LOCADO property needs exactly one "A" row, any other
    // needs none.
    for (const Imovel& imovel : store.select<Imovel>())
        EXPECT_EQ(store.select(LOCT::chave_05, imovel.codigoimov, "A").count(), imovel.ocupacao == "LOCADO");
    for (const Locatario& tenant : store.select<Locatario>()) {
        // value() throws for an unknown owner, so a tenant whose cliente leads nowhere fails the
        // test.
        const Locador owner = store.find(LOCD::chave_01, tenant.cliente).value();
        EXPECT_TRUE(store.find(BAN::chave_01, owner.codigobanc, owner.codigoagen, owner.contacorre));
    }
    for (const Inadimplente& total : store.select<Inadimplente>()) {
        // With 500 of "R" entries in group 1 and 80 in group 2, valor_recibo must be 420.
        const auto group = [&](int number) {
            return store.select(BAL::chave_01, total.codigo_adm, total.data_vencim, number)
                .where(BAL::tipolancamento == "R")
                .sum(BAL::valor);
        };
        EXPECT_EQ(total.valor_recibo, group(1) - group(2));
    }
    EXPECT_EQ(store.select(INA::chave_02, Date{}, 7).count(), 3);
}

TEST_F(SampleAgency, LastMonthsBalancesAreTheSumOfAllThatWasPaid) {
    const Date end{30, 11, 2026};
    for (const Locador& owner : store.select<Locador>()) {
        const auto paid = store.select(BAL::chave_09, "", owner.codigoloca)
                              .where(within(BAL::datapagamento, {Date{1, 1, 2026}, end}));
        // The balance is asked for 1 December 2026, the day after the last payment date summed.
        EXPECT_EQ(saldoAnterior(store, owner.codigoloca, end + 1).value().saldoatual,
                  totaisOf(paid).liquido());
    }
}

} // namespace
} // namespace varenso
