/*
 * Asks for properties, dates and options, then deletes ledger lines first and slip totals second,
 * each under its own progress window. The accepted options and dates go into the session's memory,
 * from which the window is filled when it is next opened.
 */
#include "upkeep/windows/exclusao_lancamentos.h"

#include "billing/windows/partes.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "ui/kit/process.h"
#include "ui/memory/last_criteria.h"
#include "upkeep/rules/exclusao_lancamentos.h"

namespace varenso {
namespace {

Task<> exclui(Activity& activity, ExclusaoEmMassa criteria) {
    if (criteria.balancete) {
        const Outcome outcome = co_await runProcess(
            activity, {.text = "Excluindo Balancete. Aguarde...", .bar = BarColours::YellowOnRed},
            ExcluiLancamentosBalancete, criteria);
        // The slip totals are then left alone, but batches of ledger lines already deleted are not
        // brought back.
        if (outcome == Outcome::Cancelled || outcome == Outcome::Failed)
            co_return;
    }
    if (criteria.baixasComPagamento || criteria.baixasPorVencimento)
        co_await runProcess(activity,
                            {.text = "Excluindo Inadimplentes. Aguarde...", .bar = BarColours::YellowOnRed},
                            ExcluiBaixasInadimplentes, criteria);
}

} // namespace

Task<> ExclusaoLancamentos(Activity& activity) {
    auto& lastOptions = activity.session().remembered<ExclusaoEmMassa>();
    auto& last = activity.session().remembered<LastCriteria>();
    ExclusaoEmMassa criteria = lastOptions;
    // The property range starts empty each time, while the options come from the last accepted run
    // and the dates from the memory kept under `LastCriteria`.
    criteria.imoveis = {};
    criteria.datas = last.period;

    ParameterWindow window{
        activity,
        {.procedure = "ExclusaoLancamentos", .title = "Exclusão em Massa de Lançamentos", .guarded = true}};
    window.codeRange("Imóvel, de:", criteria.imoveis, lookupImovel, /*copies=*/false);
    window.dateRange("Data, de:", criteria.datas);
    Panel& options = window.group("Exclui");
    options.check("Balancete", criteria.balancete);
    options.check("Baixas (com pagamento)", criteria.baixasComPagamento);
    options.check("Baixas (por vencimento)", criteria.baixasPorVencimento);
    window.note(
        "ATENÇÃO: Se escolher a opção \"Baixas (por vencimento)\" todos os recibos aguardando baixa, pagos "
        "ou não, serão excluidos. Se escolher a opção \"Baixas (com pagamento)\", só os recibos com data de "
        "pagamento serão excluidos. ESCOLHA UM OU OUTRO.");
    alerta(window);
    // `check` throws when both slip options are ticked; the rules call it again for themselves.
    window.onConfirm([&] { criteria.check(); });

    while (co_await window.accepted()) {
        lastOptions = criteria;
        last.period = criteria.datas;
        co_await exclui(activity, criteria);
    }
}

} // namespace varenso
