/*
 * Asks for a range of properties and a starting month, shows what will be deleted along with a
 * warning to make a backup, and runs the deletion only if the window is accepted.
 */
#include "billing/windows/exclusao_cobranca.h"

#include "billing/rules/exclusao_cobranca.h"
#include "billing/windows/partes.h"
#include "ui/kit/process.h"

namespace varenso {

Task<> Exclusao_cobranca(Activity& activity) {
    // The entries write into this through a reference, so it is declared before the window and
    // outlives it.
    ImoveisNoMes criteria;
    ParameterWindow window{activity, {"Exclusao_cobranca", "Exclusão de COBRANÇA Gerada"}};
    entradasImoveisNoMes(window, "Período a partir do qual vai excluir:", criteria);
    window.note(
        "A finalidade desta rotina é excluir as cobranças geradas automaticamente. Serão excluídas todas as "
        "cobranças que não tiverem data da baixa a partir do período informado. Portanto, se existirem 10 "
        "lançamentos de cobrança a partir desse período, todos serão excluídos");
    alerta(window);
    if (co_await window.accepted())
        co_await runProcess(activity,
                            {.text = "Excluindo Cobrança. Aguarde.", .bar = BarColours::YellowOnRed},
                            ExcluiCobrancaProcesso, criteria);
}

} // namespace varenso
