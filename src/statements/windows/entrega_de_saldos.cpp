/*
 * Prints the delivery of balances for landlords or for additional owners, after asking for a range
 * of clients. Both tasks go through `askAndPrint` with their own name, title and pages.
 */
#include "statements/windows/entrega_de_saldos.h"

#include "ledger/windows/campos_do_razao.h"
#include "registers/windows/pesquisa_locadores.h"
#include "statements/pages/entrega_de_saldos.h"
#include "statements/windows/owners_report.h"

namespace varenso {
namespace {

// The report's names grow from `procedure`: "EntregaDeSaldos" gives the report "EntregaDeSaldos_1"
// and the file "EntregaDeSaldos.PDF". Any function passed as `pages` must have the signature of
// `EntregaDeSaldos_1`.
Task<> askAndPrint(Activity& activity, QString procedure, QString title, decltype(&EntregaDeSaldos_1) pages) {
    Range<int> clientes;
    ParameterWindow window{activity, {.procedure = procedure, .title = title, .offersHelp = false}};
    window.code("Cliente, de:", carriedOver(window, clientes, &LastCriteria::clientes).first, lookupLocador);
    window.code("Até:", clientes.last, lookupLocador);
    if (co_await window.accepted())
        co_await runReport(activity, ownersReport(procedure + "_1", procedure + ".PDF"), pages, clientes);
}

} // namespace

Task<> EntregaDeSaldos(Activity& activity) {
    return askAndPrint(activity, "EntregaDeSaldos", "Entrega de Saldos", EntregaDeSaldos_1);
}

Task<> EntregaDeSaldosAdi(Activity& activity) {
    return askAndPrint(activity, "EntregaDeSaldosAdi", "Entrega de Saldos - Proprietários Adicionais",
                       EntregaDeSaldosAdi_1);
}

} // namespace varenso
