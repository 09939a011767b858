/*
 * Runs the collection and management reports, for the most part over November 2026. Where the
 * sample lacks a case, such as a partly paid slip or an amended lease, the stop writes it to the
 * store before opening the report that shows it. The fill helpers return the clerk, so a stop can
 * go on in the same chain.
 */
#include "core/lookups.h"
#include "core/tables/ledger.h"
#include "core/tables/properties.h"
#include "core/tables/work.h"
#include "listings/query/rules/offered_tables.h"
#include "listings/query/rules/saved_queries.h"
#include "tour/tour.h"

namespace varenso {
namespace {

// "Até#2" is the second field with that prompt: the first closes the property range, the second
// the range that starts at the given prompt.
Clerk& fillProperties(Clerk& clerk, const QString& prompt, const QString& from, const QString& to) {
    return clerk.fill("Imóvel, de", "1").fill("Até", "30").fill(prompt, from).fill("Até#2", to);
}

Clerk& fillCharges(Clerk& clerk) {
    return fillProperties(clerk, "Data, de", "01/11/2026", "30/11/2026");
}

/// The sample's leases were never amended.
void amendSomeLeases(Store& store) {
    // At most twelve let properties get a date, spread by their number: property 5 gets today()
    // plus 15 days, so no two share one.
    for (Imovel& imovel : store.select(IMO::chave_01).where(IMO::ocupacao == "LOCADO").take(12))
        store.set(imovel, IMO::ultimoadit, today() + 3 * imovel.codigoimov);
}

} // namespace

TEST_F(Tour, AcompanhamentoDeCobranca) {
    fillCharges(open("AcompanhamentoCobranca_2")).press("Sim");
    clerk.press("Sim").previewReport();

    // The follow-up leaves the workstation's work table, a row for each rent charge, for the query tool.
    QbeGrid grid = newQuery(WOR_1::table);
    for (QbeColumn& column : grid.fields())
        column.modes[0] = QbeMode::On;
    SaveQbeQuery("Acompanhamento de cobrança", grid);
    photographsWindows = false;
    open("QbeConsulta").press("Abre QBE gravada").click("Acompanhamento").press("Ok").press("Executa");
    photograph("QbeVisao.WORK_1");
    clerk.press("OK").press("Saida");
}

TEST_F(Tour, RelatoriosDeCobranca) {
    // A slip of November paid in part, which the reports show as paid and still due, and the open charges
    // report totals as still owed.
    Inadimplente emParte =
        store.select(INA::chave_01)
            .where(INA::data_pagamento == Date{} && INA::data_vencim >= Date{1, 11, 2026} &&
                   INA::data_vencim <= Date{30, 11, 2026} && INA::valor_recibo > 100)
            .first()
            .value();
    store.set(emParte, INA::valor_pago, Decimal{100});
    fillCharges(open("Cobranca_analitica")).choose("Selecione", "Em Aberto").press("Sim").previewReport();
    fillCharges(open("Cobranca_sintetica")).choose("Selecione", "Pago").press("Sim").previewReport();
    open("ListagemInadimplentes").fill("Data até onde se deseja apurar os débitos", "26/12/2026");
    clerk.press("Sim").previewReport();
    clerk.press("Não");
    // The landlord is found through the slip's property and its current tenant, so the report has
    // a debt to show whichever slip was picked above.
    const int owing = emParte.codigo_adm;
    open("ListagemInadimplentesCli").fill("Cliente", QString::number(currentTenant(store, owing)->cliente));
    clerk.fill("Data até onde se deseja apurar os débitos", "31/12/2026").press("Sim").previewReport();
}

TEST_F(Tour, RelatoriosDeGestao) {
    for (const char* command : {"ListagemConferencia", "SaldoAtualAdministradora"}) {
        open(command).fill("Movimento, de", "01/11/2026").fill("Até", "30/11/2026");
        clerk.fill("Cliente, de", "1").fill("Até#2", "10").press("Sim").previewReport();
    }
    // The month comes from client 1's birth date, so the list has at least one name: a birthday in
    // May gives 01/05/2026.
    const Month birthday{store.find(LOCD::chave_01, 1)->nascimento.month(), 2026};
    open("Aniversariantes").fill("Período de", birthday.firstDay().toString()).press("Sim").previewReport();
}

TEST_F(Tour, ContratosAVencer) {
    amendSomeLeases(store);
    fillProperties(open("ContratosVencer"), "Entre", "01/12/2026", "31/03/2027").press("Sim").previewReport();
    clerk.press("Não");
    // The window is opened for the text file it leaves in the program folder, which is read once
    // it has closed.
    open("Avisa_contrato").press("Saída");
    keepFile("CONTRATO.TXT", readFile(sandbox.path("program/CONTRATO.TXT")));
}

} // namespace varenso
