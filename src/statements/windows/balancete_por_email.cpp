/*
 * Turns statements into pages for e-mail and hands them to the sending window. Both tasks ask for
 * the criteria, fill `mailing.pages` in a job and pass everything on to `BalancetePorEmail_2`.
 * They differ in the function that finds the owners, and the one for additional owners gathers its
 * statements first.
 */
#include "statements/windows/balancete_por_email.h"

#include "ledger/windows/campos_do_razao.h"
#include "statements/windows/balancete.h"
#include "statements/windows/envia_email.h"
#include "ui/kit/process.h"

namespace varenso {
namespace {

const QString writingPages = QStringLiteral("Gera Balancete para E-mail. Aguarde...");

} // namespace

Task<> BalancetePorEmail(Activity& activity) {
    BalancetesAEnviar mailing{.procedure = "BalancetePorEmail_2", .owners = proprietariosPrincipais};
    ParameterWindow window{activity, {"BalancetePorEmail", "Balancete"}};
    askBalancete(window, "Vencimento, de:", mailing.criteria);
    if (!co_await window.accepted())
        co_return;

    co_await runProcess(activity, {.text = writingPages, .bar = BarColours::GreenOnBlack},
                        [&](Store& store, Progress& progress) {
                            GeraBalanceteEmail(store, mailing.criteria, mailing.pages, progress);
                        });
    // Kept in this frame because the sending window holds a mere reference to it.
    DialUp line;
    co_await BalancetePorEmail_2(activity, mailing, line);
}

Task<> BalancetePorEmailAdi(Activity& activity) {
    BalancetesAEnviar mailing{.procedure = "BalancetePorEmailAdi_2", .owners = proprietariosAdicionais};
    ParameterWindow window{activity, {"BalancetePorEmailAdi", "Balancete - PROPRIETÁRIOS ADICIONAIS"}};
    askBalancete(window, "Vencimento, de:", mailing.criteria);
    if (!co_await window.accepted())
        co_return;

    // The order here is `PorImovel`, while the printed report of the additional owners asks for
    // `PorVencimento`.
    const auto statements = co_await gatherAdicionais(activity, mailing.criteria, OrdemDasLinhas::PorImovel);
    if (!statements)
        co_return;
    co_await runProcess(activity, {.text = writingPages, .bar = BarColours::GreenOnBlack},
                        [&](Store&, Progress& progress) {
                            // Works from the statements already gathered, so the job's store is
                            // left unnamed.
                            GeraBalanceteEmailAdi(*statements, mailing.criteria, mailing.pages, progress);
                        });
    DialUp line;
    co_await BalancetePorEmail_2(activity, mailing, line);
}

} // namespace varenso
