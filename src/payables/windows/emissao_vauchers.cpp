/*
 * Asks for properties, dates, accounts and a place with its date, and prints the vouchers for them
 * each time the window is accepted.
 */
#include "payables/windows/emissao_vauchers.h"

#include "ledger/windows/campos_do_razao.h"
#include "payables/pages/emissao_vauchers.h"
#include "payables/windows/partes_contas.h"
#include "ui/report/report_run.h"

namespace varenso {

Task<> EmissaoVauchers(Activity& activity) {
    CriteriosDeContas criteria;
    ParameterWindow window{activity, {.procedure = "EmissaoVauchers", .title = "Vauchers", .guarded = true}};
    askImoveis(window, criteria.imoveis);
    askPeriodo(window, "Data, de:", criteria.datas);
    askContas(window, criteria.contas);
    // Naming `localEData` keeps this text apart from the plain `local` that `askLocal` shares by
    // default.
    askLocal(window, "Local e Data:", criteria.local, "@s40", &LastCriteria::localEData)
        .tip("Local e data a emitir");
    while (co_await window.accepted())
        co_await runReport(activity, payablesReport("EmissaoVauchers_1", "EmissaoVauchers.PDF"),
                           EmissaoVauchers_1, criteria);
}

} // namespace varenso
