/*
 * Visits the accounts payable windows, their lists, the payments and the upkeep of periods. Most
 * fill in December 2026 through shared helpers that return the clerk for the rest of the chain.
 * The payment stop first schedules the open bills, so that the transfers, vouchers and cheques
 * have something to print.
 */
#include "core/tables/payables.h"

#include "core/lookups.h"
#include "core/tables/people.h"
#include "tour/tour.h"

namespace varenso {
namespace {

// Windows with a property range ahead of the dates pass "Até#2", as the plain prompt would
// overwrite the end of that range.
Clerk& fillDecember(Clerk& clerk, const QString& ate = "Até") {
    return clerk.fill("Data, de", "01/12/2026").fill(ate, "31/12/2026");
}

Clerk& fillImoveisInDecember(Clerk& clerk) {
    return fillDecember(clerk.fill("Imóvel, de", "1").fill("Até", "25"), "Até#2");
}

/// Schedules the bills that are still open. That of the first property is paid to its owner, whose key is an
/// e-mail address too long for one line of its column.
void scheduleOpenBills(Store& store) {
    // An empty data_baixa picks the bills still open. Each gets a cheque for its full amount on
    // its due date: 250 due on 10/12 becomes 250 on 10/12.
    for (ContaPagar bill : store.select<ContaPagar>().where(CON::data_baixa == Date{}).all()) {
        bill.data_cheque = bill.vencimento;
        bill.valor_baixa = bill.valor;
        store.update(bill);
    }
    // Read after the loop, so that the record already carries its cheque date and amount. The bill
    // must exist, as the result is dereferenced unchecked.
    ContaPagar first = *store.find(CON::chave_02, 1, "202612");
    store.set(first, CON::favorecido, 0);
    if (const std::optional<Locatario> tenant = currentTenant(store, first.adm))
        if (std::optional<Locador> owner = store.find(LOCD::chave_01, tenant->cliente))
            store.set(*owner, LOCD::chave_pix,
                      "financeiro.condominio.edificio.conde.de.iraja@administradora-exemplo.com.br");
}

} // namespace

TEST_F(Tour, ContasPagar) {
    open("PesquisaContasPagar").fill("Período", "12").fill("Período+1", "2026").focus("?List");
    // Goes down the first list until the second shows two lines, so the sample needs a row with at
    // least that many bills.
    while (clerk.lines("List:2").size() < 2)
        clerk.key(Qt::Key_Down);
    // The second F4 opens a window from within the first, hence two cancels, the inner one first.
    clerk.press("F4 Altera").press("F4 Altera").press("Cancela").press("Cancela");
    clerk.press("F2 Inclui");
    photograph("CadastraContasPagar.novo");
    clerk.press("Cancela").press("Saída");
}

TEST_F(Tour, RelacoesDeContas) {
    for (const char* command : {"RelacaoContasPagar", "RelacaoContasBaixadas"}) {
        fillDecember(open(command)).press("Sim").previewReport();
        clerk.press("Não");
    }
    fillImoveisInDecember(open("RelacaoChequesEmitidos")).press("Sim").previewReport();
    clerk.press("Não");
    open("PlanoDeContas").previewReport();
}

TEST_F(Tour, PagamentosDeContas) {
    scheduleOpenBills(store);
    fillImoveisInDecember(open("EmissaoDOCs")).press("Sim").previewReport();
    clerk.press("Não");

    // This window has three ranges: properties, dates and accounts, so the account's end is
    // "Até#3".
    fillImoveisInDecember(open("EmissaoVauchers"))
        .fill("Conta, de", "1")
        .fill("Conta, de+1", "1")
        .fill("Até#3", "9");
    clerk.fill("Local e Data", "Rio de Janeiro, 26 de dezembro de 2026").press("Sim").previewReport();
    clerk.press("Não");

    open("AjustaCheques").press("Restaura posições originais").press("Sim");
    open("EmissaoCheques").fill("Local", "Rio de Janeiro").fill("Data a Emitir", "26/12/2026");
    clerk.press("Sim").previewReport();
    clerk.fill("Último Cheque Emitido", "10452").press("Sim").press("Não");
}

TEST_F(Tour, ManutencaoDeContas) {
    open("TransfereLancamentos");
    photograph();
    // The move crosses the year, so each month has a year field of its own.
    clerk.choose("Do período", "Dezembro")
        .fill("Ano", "2026")
        .choose("Para o período", "Janeiro")
        .fill("Ano#2", "2027")
        .press("Sim")
        .press("Não");
    open("ExclusaoContasPagar")
        .fill("Data, de", "01/01/2026")
        .fill("Até", "31/10/2026")
        .press("Sim")
        .press("Não");
}

} // namespace varenso
