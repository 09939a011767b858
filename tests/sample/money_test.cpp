/*
 * Runs the money rules on a whole sample agency instead of hand-made rows. The tests are set up
 * for a small sample written on the spot and for a large one copied from a folder that the
 * environment names, and the large runs are skipped when it names none. They ask that a closed
 * month refuses the writes that would alter it, that a fee run does not disturb fees posted for
 * another period on the same day, and that a landlord's printed statement agrees with the mailed
 * one.
 */
#include "billing/rules/atualiza_saldos.h"
#include "billing/rules/pesquisa_baixas.h"
#include "core/opening.h"
#include "core/tables/financial.h"
#include "core/tables/people.h"
#include "ledger/rules/calculo_taxa_adm_iss.h"
#include "sample/sample_agency.h"
#include "statements/rules/demonstrativo.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFile>

namespace varenso {
namespace {

/// The large sample takes the debug build a long while to write: give the folder of one that the release
/// build wrote on the tests' day (`varenso_sample --on 26/12/2026 FOLDER large`) in VARENSO_LARGE_SAMPLE.
QString largeSample() {
    return qEnvironmentVariable("VARENSO_LARGE_SAMPLE");
}

enum class Sample { Small, Large };

/// The money rules on a whole agency's history, whose month before last is closed for every landlord.
class SampleMoney : public testing::TestWithParam<Sample> {
protected:
    static constexpr Month closed{10, 2026};
    static constexpr Month present{12, 2026};
    static constexpr Range<int> everyone{1, 65535};

    // The store opens last because the large sample is a file that has to be in place first.
    // Working on a copy leaves the given folder as it was. A skip or a failed assertion here also
    // keeps the test's body from running.
    void SetUp() override {
        const QString data = sandbox.path("data");
        if (GetParam() == Sample::Small) {
            store.emplace(openDataFolder(data));
            writeSampleAgency(*store);
            return;
        }
        if (largeSample().isEmpty())
            GTEST_SKIP() << "VARENSO_LARGE_SAMPLE names no large sample";
        ASSERT_TRUE(QDir{}.mkpath(data));
        ASSERT_TRUE(QFile::copy(largeSample() + "/VARENSO.DB", data + "/VARENSO.DB"));
        store.emplace(openDataFolder(data));
    }

    /// The balance lines of a month, as text.
    std::vector<QString> balancesOf(Month month) {
        // Balance lines share the one date dataDosSaldos, so the month is picked by datapagamento.
        std::vector<QString> balances;
        for (const Lancamento& line :
             store->select(BAL::chave_02, dataDosSaldos).where(within(BAL::datapagamento, month.days())))
            balances.push_back(QString::number(line.codigocliente) + " " + line.saldoatual.toString());
        return balances;
    }

    Decimal feesPostedOn(Date day, const CodigoConta& conta) {
        return store->select(BAL::chave_02, day)
            .where(BAL::codigoconta_1 == conta.grupo && BAL::codigoconta_2 == conta.numero)
            .sum(BAL::valor);
    }

    Sandbox sandbox;
    // Optional because the folder has to be prepared first. Declared after the sandbox, it is
    // destroyed before it.
    std::optional<Store> store;
    Progress progress;
};

INSTANTIATE_TEST_SUITE_P(Sizes, SampleMoney, testing::Values(Sample::Small, Sample::Large),
                         [](const auto& sample) {
                             return sample.param == Sample::Small ? "Small" : "Large";
                         });

TEST_P(SampleMoney, AClosedMonthKeepsItsBalances) {
    const auto balances = balancesOf(closed);
    // Without balances the comparison at the end would prove nothing.
    ASSERT_FALSE(balances.empty());
    // The first line of what the clerk reads.
    const auto refusal = [&](const auto& write) { return errorOf(write).text().section('\n', 0, 0); };
    const QString closedMonth = "O mês 10/2026 do cliente 000001 está fechado";

    // Even an update of September is refused, because it would delete the later balance of
    // October. Then come October itself, fees posted in it and a payment dated in it.
    EXPECT_EQ(refusal([&] { AtualizaSaldosProcesso(*store, {everyone, (closed - 1).days()}, progress); }),
              closedMonth + ", e a atualização excluiria o seu saldo.");
    EXPECT_EQ(refusal([&] { AtualizaSaldosProcesso(*store, {everyone, closed.days()}, progress); }),
              "Este período tem mes(es) fechado(s).");
    EXPECT_EQ(refusal([&] { CalculaTaxas(*store, {everyone, closed.days(), closed.lastDay()}, progress); }),
              closedMonth + ": o seu saldo não pode mudar.");
    // The tenants of 7, 14, 21 ... are three months behind.
    const auto slipOf7 = store->select(INA::chave_03, 7).where(within(INA::data_vencim, closed.days()));
    Inadimplente unpaid = slipOf7.first().value();
    // The slip must be open and have a value, so that the refusal below is about the closed month.
    ASSERT_EQ(std::pair(unpaid.data_pagamento, unpaid.valor_recibo > 0), std::pair(Date{}, true));
    unpaid.valor_pago = unpaid.valor_recibo;
    unpaid.data_pagamento = closed.lastDay();
    EXPECT_THAT(refusal([&] { gravaBaixa(*store, unpaid); }).toStdString(),
                testing::MatchesRegex(
                    "O mês 10/2026 do cliente [0-9]{6} está fechado: o seu saldo não pode mudar\\."));

    EXPECT_EQ(balancesOf(closed), balances);
    // Asks the query again, since unpaid is a copy whose date was set above.
    EXPECT_EQ(slipOf7.first().value().data_pagamento, Date{});
}

TEST_P(SampleMoney, AFeeRunLeavesAnotherPeriodsFeesOfItsDayAlone) {
    const Conta administration = store->find(PLA::chave_03, Classificacao::taxaAdm).value();
    const CodigoConta conta{administration.codigoconta_1, administration.codigoconta_2};
    const Date last = present.lastDay();
    // The first run covers 01/12 to 15/12 and the second 16/12 to 31/12, but both post on 31/12.
    // The second must be refused whole, leaving the sum and the number of rows as they were.
    CalculaTaxas(*store, {everyone, {present.firstDay(), present.firstDay() + 14}, last}, progress);
    const Decimal firstHalf = feesPostedOn(last, conta);
    ASSERT_GT(firstHalf, 0);

    const auto secondHalf = [&] {
        CalculaTaxas(*store, {everyone, {present.firstDay() + 15, last}, last}, progress);
    };
    const auto rows = [&] {
        return store->select(TAX::chave_01, present.yearFirst()).where(TAX::datalancamento == last).count();
    };
    const auto rowsOfFirstHalf = rows();
    EXPECT_EQ(errorOf(secondHalf).text(), "As taxas de 01/12/2026 a 15/12/2026 já foram lançadas em "
                                          "31/12/2026.\nLance as deste período em outro dia.");
    EXPECT_EQ(feesPostedOn(last, conta), firstHalf);
    EXPECT_EQ(rows(), rowsOfFirstHalf);
}

/// The Demonstrativo's lines of each property, as text in the order of their amounts.
std::map<int, std::multiset<QString>> amountsOf(const Demonstrativo& statement) {
    // A multiset ignores the order of the lines but counts repeats, so two equal charges do not
    // pass for one. Blocks of the same property are merged.
    std::map<int, std::multiset<QString>> lines;
    for (const Demonstrativo::Bloco& bloco : statement.blocos)
        for (const Demonstrativo::Linha& linha : bloco.linhas)
            lines[bloco.imovel].insert(
                QString{"%1/%2 %3 %4 %5"}
                    .arg(linha.conta.grupo)
                    .arg(linha.conta.numero)
                    .arg(linha.periodo, linha.debito.toString(), linha.credito.toString()));
    return lines;
}

TEST_P(SampleMoney, ALandlordsShareIsTheSameOnPaperAsInTheMail) {
    const Month month = present - 1;
    const CriteriosDoRazao criteria{.periodo = month.days(), .clientes = everyone};
    // Keyed by landlord. A landlord compared below without a mailed statement makes at() throw,
    // which fails the test.
    std::map<int, Demonstrativo> mailed;
    for (Demonstrativo& statement :
         demonstrativosPorVencimento(*store, criteria, Parte::DoProprietario, progress))
        mailed.emplace(statement.cliente, std::move(statement));

    int compared = 0;
    for (const Demonstrativo& paper : demonstrativosPorPagamento(*store, criteria, progress)) {
        const auto lines = store->select(BAL::chave_05, QString{}, paper.cliente)
                               .where(BAL::valor != 0 || BAL::saldoatual != 0);
        // Only where paper and mail show the same lines: every one due in the month is paid in it.
        const auto due = lines.where(within(BAL::datareceita, month.days()));
        const auto paid = lines.where(within(BAL::datapagamento, month.days()));
        // Equal counts are not enough: of five lines due and five paid, one may have been due in
        // another month. Only when the lines due are all among those paid are the two sets the
        // same.
        if (due.count() != paid.count() ||
            due.where(within(BAL::datapagamento, month.days())).count() != due.count())
            continue;
        const Locador owner = store->find(LOCD::chave_01, paper.cliente).value();
        // At 100 there is no share to work out, so agreement would show nothing.
        if (owner.percentual_rateio == 100)
            continue;
        ++compared;
        EXPECT_EQ(amountsOf(paper), amountsOf(mailed.at(paper.cliente))) << paper.cliente;
    }
    // Guards against a pass in which no landlord was compared.
    EXPECT_GT(compared, 0);
}

} // namespace
} // namespace varenso
