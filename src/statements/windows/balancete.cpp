/*
 * Runs the statement reports for landlords and for additional owners. The first goes straight from
 * the criteria to its pages. The second needs two jobs before it, held in `gatherAdicionais`: one
 * empties the work rows, the other fills them and hands back the statements.
 */
#include "statements/windows/balancete.h"

#include "core/opening.h"
#include "ledger/windows/campos_do_razao.h"
#include "services/desktop.h"
#include "statements/pages/balancete.h"
#include "statements/windows/owners_report.h"

namespace varenso {

Task<> Balancete(Activity& activity) {
    CriteriosDoRazao criteria;
    ParameterWindow window{activity, {"Balancete", "Balancete"}};
    askBalancete(window, "Pagamento, de:", criteria);
    if (co_await window.accepted())
        co_await runReport(activity, ownersReport("Balancete_1"), Balancete_1, criteria);
}

Task<> BalanceteAdi(Activity& activity) {
    CriteriosDoRazao criteria;
    ParameterWindow window{activity, {"BalanceteAdi", "Balancete dos Proprietários Adicionais"}};
    askBalancete(window, "Vencimento, de:", criteria);
    if (!co_await window.accepted())
        co_return;
    if (auto statements = co_await gatherAdicionais(activity, criteria, OrdemDasLinhas::PorVencimento))
        co_await runReport(activity, ownersReport("BalanceteAdi_3"), BalanceteAdi_3,
                           Balancetes{criteria, std::move(*statements)});
}

// `criteria` is taken by value, so the copy lives in the coroutine's frame and the jobs can refer
// to it across the awaits.
Task<std::optional<Demonstrativos>> gatherAdicionais(Activity& activity, CriteriosDoRazao criteria,
                                                     OrdemDasLinhas ordem) {
    // The work rows are the workstation's own, where its query tool finds them.
    const auto workOf = [](const Store& store) {
        // The work store carries on the author of the store that the job was given.
        return Store{openWorkstationDatabase(BWK::table, computerName()), store.author()};
    };
    const Job empty = [&](Store& store, Progress& progress) {
        Store work = workOf(store);
        ExcluiArquivoTrabalhoAdi(work, progress);
    };
    // Old work rows must be gone before new ones are written, so the gathering does not start
    // unless this job ended.
    if (!ranToItsEnd(co_await runProcess(
            activity, {.text = "Exclui Arquivo de Trabalho. Aguarde...", .bar = BarColours::YellowOnRed},
            empty)))
        co_return std::nullopt;

    std::optional<Demonstrativos> statements;
    const Job gather = [&](Store& store, Progress& progress) {
        Store work = workOf(store);
        statements = GravaArquivoTrabalhoAdi(store, criteria, ordem, work, progress);
    };
    // The job may have assigned `statements` and still not count as ended; the reset makes sure
    // that callers then get nothing.
    if (!ranToItsEnd(co_await runProcess(
            activity, {.text = "Grava Arquivo de Trabalho. Aguarde...", .bar = BarColours::GreenOnBlack},
            gather)))
        statements.reset();
    co_return statements;
}

} // namespace varenso
