/*
 * Previews the landlords' statements and reports for November 2026, then sends the statements
 * through a local mail server. The fill helpers build on one another: fillStatement adds a message
 * to fillLandlords, which adds the client range to the dates and the reference month. Each hands
 * back the clerk, so the calls can be nested.
 */
#include "billing/rules/razao.h"
#include "core/lookups.h"
#include "support/servers.h"
#include "tour/tour.h"

namespace varenso {
namespace {

/// November is the sample's last whole month.
Clerk& fillNovember(Clerk& clerk, const QString& prompt) {
    // The prompt is a parameter because the windows name their first date differently, while "Até"
    // is the same in all that use this.
    return clerk.fill(prompt, "01/11/2026").fill("Até", "30/11/2026");
}

Clerk& fillReference(Clerk& clerk) {
    return clerk.choose("Referência(Mês/Ano)", "Novembro").fill("Referência(Mês/Ano)+1", "2026");
}

Clerk& fillLandlords(Clerk& clerk, const QString& prompt) {
    // fillNovember has already used the first "Até", so the clients' end is the second.
    return fillReference(fillNovember(clerk, prompt)).fill("Cliente, de", "1").fill("Até#2", "10");
}

Clerk& fillStatement(Clerk& clerk, const QString& prompt = "Vencimento, de") {
    return fillLandlords(clerk, prompt).fill("Mensagem", "Estaremos fechados de 24/12 a 01/01. Boas festas!");
}

/// The sample has no expenses of the administration.
void postPostage(Store& store) {
    // The amount grows with the property, so the lines can be told apart: 24.70 for property 2,
    // 98.80 for 8. Each of these needs a current tenant, who supplies the client.
    for (const int imovel : {1, 2, 4, 5, 8}) {
        store.insert(Lancamento{.datareceita = {16, 11, 2026},
                                .codigocliente = currentTenant(store, imovel)->cliente,
                                .codigoimovel = imovel,
                                .codigoconta_1 = Grupo::despesa,
                                .codigoconta_2 = 10,
                                .descricao = "Despesas postais",
                                .valor = 12.35_dec * imovel});
    }
}

} // namespace

TEST_F(Tour, Balancetes) {
    fillStatement(open("Balancete"), "Pagamento, de").press("Sim").previewReport();
    fillStatement(open("BalanceteAdi")).press("Sim").previewReport();
    fillStatement(open("SaldosPorCliente")).press("Sim").previewReport();
}

TEST_F(Tour, RelatoriosDosProprietarios) {
    for (const char* command : {"EntregaDeSaldos", "EntregaDeSaldosAdi"})
        open(command).fill("Cliente, de", "1").fill("Até", "10").press("Sim").previewReport();
    postPostage(store);
    fillLandlords(open("RelacaoDespesas"), "Emissão, de").press("Sim").previewReport();
    fillReference(fillNovember(open("Acumulado_contas"), "Vencimento, de")).press("Sim").previewReport();
    // No entries are expected in 2030, so this shows the empty report, kept under a name of its
    // own beside the full one above.
    open("Acumulado_contas").fill("Vencimento, de", "01/01/2030").fill("Até", "31/01/2030");
    fillReference(clerk).press("Sim").previewReport();
    keepReport("vazio");
    open("DeclaracaoRendimentos").fill("Cliente, de", "2").fill("Ano Base", "2026").fill("Local", "Niterói");
    clerk.press("Sim").previewReport();
}

TEST_F(Tour, RelatoriosDeTaxas) {
    fillReference(open("RelatorioTaxaADM_ISS")).press("Sim").previewReport();
    fillLandlords(open("RelatorioCPMFs"), "Data, de").press("Sim").previewReport();
}

TEST_F(Tour, BalancetePorEmail) {
    // Declared first, so that it outlives both runs and still holds their mails when they are read
    // at the end.
    const SmtpServer server;
    mailThrough(server, store);
    Locador unreachable = store.find(LOCD::chave_01, 3).value();
    // Without an address this landlord brings up the message that the loop below dismisses.
    store.set(unreachable, LOCD::e_mail, "");
    // And one has an address that the server refuses.
    Locador refused = store.find(LOCD::chave_01, 5).value();
    store.set(refused, LOCD::e_mail, "refuse@example.com");

    // The menu hides these two; the quick-access tree starts them.
    for (const char* command : {"BalancetePorEmail", "BalancetePorEmailAdi"}) {
        frame->start(command);
        fillStatement(clerk.settle()).press("Sim").press("Sim").answer("conexão permanente", "Sim");
        // Dismisses the message as often as it comes, be it never or once for each landlord
        // without an address.
        while (clerk.message().contains("não tem e-mail"))
            clerk.press("Ok");
        // The window of refused addresses opens only if there were some, so its file is read only
        // then.
        if (clerk.press("Não").procedure() == "MostraEmailNegado") {
            keepFile("NEGADO.TXT", readFile(sandbox.path("program/NEGADO.TXT")));
            clerk.press("Saída");
        }
    }

    const auto mails = server.received();
    EXPECT_FALSE(mails.empty());
    // The list holds the mails of both commands, numbered on from balancete_1.eml.
    for (int number = 0; const ReceivedMail& mail : mails)
        keepFile(QString{"balancete_%1.eml"}.arg(++number), mail.eml);
    keepFile(mails.at(0).attachments.at(0).name, mails.at(0).attachments.at(0).content);
}

} // namespace varenso
