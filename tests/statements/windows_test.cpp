/*
 * Works the statement windows as a clerk would: fills fields, answers the questions and reads the
 * preview. The tests follow what passes from one window to the next, which messages end a run
 * without output, and that a cancelled or failed step prints nothing. The last one looks behind
 * the windows, at the work table that the additional owners' run fills before it prints.
 */
#include "core/opening.h"
#include "listings/query/rules/offered_tables.h"
#include "statements/statements_test.h"
#include "statements/windows/acumulado_contas.h"
#include "statements/windows/balancete.h"
#include "statements/windows/declaracao_rendimentos.h"
#include "statements/windows/entrega_de_saldos.h"
#include "statements/windows/relacao_despesas.h"
#include "statements/windows/saldos_por_cliente.h"

namespace varenso {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using StatementWindowsTest = StatementsTest;

TEST_F(StatementWindowsTest, EachWindowOpensWithTheCriteriaLastUsed) {
    clerk.start(Balancete)
        .fill("Pagamento, de", "01/12/2026")
        .fill("Até", "31/12/2026")
        .fill("Cliente, de", "7");
    clerk.choose("Referência(Mês/Ano)", "Dezembro")
        .fill("Referência(Mês/Ano)+1", "2026")
        .fill("Mensagem", "Olá");
    // The landlord's 50% of 1.550,00. The next window is previewed without filling a field, so its
    // 465,00 and its message rest on the criteria kept from this one.
    EXPECT_THAT(previewed().lines(),
                IsSupersetOf({"Ref: Dezembro 2026", "Saldo Atual do Cliente> 775,00 CR", "Olá"}));
    EXPECT_EQ(clerk.procedure(), "");

    clerk.start(BalanceteAdi);
    EXPECT_THAT(previewed().lines(), IsSupersetOf({"Saldo Atual do Cliente> 465,00 CR", "Olá"}));

    clerk.start(DeclaracaoRendimentos);
    // Only the lower client was typed, yet the upper limit is 7 as well.
    EXPECT_EQ(clerk.text("Até"), "000007");
    EXPECT_EQ(clerk.text("Ano Base"), "2025") << "a statement's month is not the year declared";
    EXPECT_EQ(clerk.text("Data"), "26/12/2026");
    clerk.press("Não");

    clerk.start(EntregaDeSaldos);
    EXPECT_EQ(clerk.text("Cliente, de"), "000007");
    EXPECT_EQ(clerk.text("Até"), "000007");
    EXPECT_THAT(previewed().lines(), Contains("000007 MARIA SOUZA 529.982.247-25 0000 0000"));

    clerk.start(RelacaoDespesas);
    EXPECT_EQ(clerk.text("Emissão, de"), "01/12/2026");
    // Client and reference are not taken over by this window: they open at zero.
    EXPECT_EQ(clerk.text("Cliente, de"), "000000");
    EXPECT_EQ(clerk.text("Referência(Mês/Ano)+1"), "0000");
}

TEST_F(StatementWindowsTest, SaldosPorClienteSaysWhenItIsEmptyAndNamesItsPdf) {
    // With the criteria left as they are there is nothing to list, and the answer to the forecast
    // question decides which message ends the run.
    clerk.start(SaldosPorCliente).press("Sim").answer("PREVISÃO", "Sim").press("OK").answer("Sem Previsão.");
    clerk.start(SaldosPorCliente).press("Sim").answer("PREVISÃO", "Não").answer("Nada a Imprimir.");

    fillDecember(SaldosPorCliente).press("Sim").openPreview("PDF").press("Sai sem imprimir");
    // This report shows the whole balance, not the landlord's half.
    EXPECT_THAT(PdfReader{readFile(sandbox.path("program/SaldosPorCliente.PDF"))}.lines(),
                Contains("Saldo Atual> 1.550,00 CR"));
}

TEST_F(StatementWindowsTest, NothingIsPrintedAfterAStepThatWasCancelledOrFailed) {
    fillDecember(BalanceteAdi);
    // The table goes after the window is open, so the failure comes in the run itself, and the
    // message has to name the table.
    store.drop(ADI::table);
    clerk.press("Sim").answer("ADICIONAIS");
    EXPECT_EQ(clerk.procedure(), "");

    // Enough lines for the summing to be cancelled as soon as its window opens.
    Transaction bulk{store};
    for (int imovel = 100; imovel < 20'000; ++imovel)
        addLine(imovel, iptu, 1, day(1), {});
    bulk.commit();
    // The hook runs for each window that opens, so it has to pick out the progress window;
    // otherwise it would close the criteria window too.
    session.hooks.opening.emplace_back([](Window& window) {
        if (window.spec().kind == WindowKind::Progress)
            window.requestClose();
    });
    clerk.start(Acumulado_contas).press("Sim");
    EXPECT_EQ(clerk.procedure(), "");
    EXPECT_THAT(clerk.reports(), IsEmpty());
}

TEST_F(StatementWindowsTest, TheAdditionalOwnersRunEmptiesThenFillsThisWorkstationsWorkTable) {
    const auto rows = [](Store& work) {
        QStringList found;
        for (const Lancamento& row : work.select(BWK::table))
            found
                << QString{"%1 %2 %3"}.arg(row.codigocliente).arg(row.codigoimovel).arg(row.valor.toString());
        return found;
    };
    // A second workstation has its own work table, with a row that the runs below must leave
    // alone.
    Store other{openWorkstationDatabase(BWK::table, "OUTRA"), {}};
    other.create(BWK::table);
    Lancamento elsewhere{.codigocliente = 7, .codigoimovel = 5, .valor = 1};
    other.insert(BWK::table, elsewhere);

    // The second run shows that the table is emptied first: without that, six rows would be found
    // instead of three.
    for (int run = 0; run < 2; ++run) {
        fillDecember(BalanceteAdi);
        previewed();
    }
    OpenTable queried{store, BWK::table};
    // The rows carry the additional owner's number 31 but the full amounts, 1000 and not 300; his
    // share is not yet taken here. The unpaid 300 is absent.
    EXPECT_THAT(rows(queried.store()), ElementsAre("31 5 1000", "31 5 100", "31 8 450"));
    EXPECT_THAT(rows(other), ElementsAre("7 5 1"));
    EXPECT_THAT(bars, ElementsAre("#ffff00 on #ff0000", "#00ff00 on #000000", "#ffff00 on #ff0000",
                                  "#00ff00 on #000000"));
}

} // namespace
} // namespace varenso
