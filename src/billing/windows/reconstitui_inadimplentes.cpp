/*
 * Asks for a range of properties and a month, then deletes that month's slips and totals them
 * again from the ledger. The two steps are separate processes that receive the same criteria, and
 * the second depends on how the first one ended.
 */
#include "billing/windows/reconstitui_inadimplentes.h"

#include "billing/rules/reconstitui_inadimplentes.h"
#include "billing/windows/partes.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "ui/kit/process.h"

namespace varenso {

Task<> Reconstitui_inadimplentes(Activity& activity) {
    ImoveisNoMes criteria;
    ParameterWindow window{activity,
                           {.procedure = "Reconstitui_inadimplentes",
                            .title = "Reconstitui Arquivo de Baixas",
                            .guarded = true,
                            .area = "LimitaContasPagarVencimento"}};
    Panel& informe = window.group("Informe");
    const auto [de, ate] = informe.codeRange("Imóvel, de:", criteria.imoveis, lookupImovel, /*copies=*/false);
    de.tip("Primeiro Limite do Condomínio");
    ate.tip("Segundo Limite do Condomínio ");
    const auto [mes, ano] = informe.month("Período:", criteria.mes);
    mes.tip("Limite superior");
    ano.suffix("MM/AAAA");
    alerta(window,
           "ATENÇÃO: Esta rotina irá excluir os inadimplentes hoje existentes e reconsitui-los a partir "
           "do Balancete. Deve ser passada com extremo cuidado. FAÇA ANTES UM BACKUP.");
    // Leaving the window without accepting ends here, before anything has been deleted. The window
    // is asked only once, so another month means starting the routine again.
    if (!co_await window.accepted())
        co_return;
    // The totals are built again only once the surplus ones are gone.
    if (ranToItsEnd(co_await runProcess(
            activity, {.text = "Excluindo Inadimplentes...", .bar = BarColours::YellowOnRed},
            ExcluiInadimplentesProcesso, criteria)))
        co_await runProcess(activity,
                            {.text = "Reconstituindo Inadimplentes...", .bar = BarColours::GreenOnBlack},
                            ReconstituiInadimplentesProcesso, criteria);
}

} // namespace varenso
