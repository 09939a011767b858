/*
 * Asks for properties, a period and a posting day, and runs the fee calculation behind a progress
 * bar. The criteria start from the session's last ones, are checked on confirmation and stored
 * back. They are then compared with earlier postings, which the operator must agree to replace.
 */
#include "ledger/windows/calculo_taxa_adm_iss.h"

#include "billing/windows/partes.h"
#include "ledger/rules/calculo_taxa_adm_iss.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"
#include "ui/memory/last_criteria.h"

namespace varenso {

Task<> CalculoTaxaADM_ISS(Activity& activity) {
    auto& last = activity.session().remembered<LastCriteria>();
    CalculoDeTaxas criteria{last.imoveis, last.period, last.lancamento};
    ParameterWindow window{activity, {"CalculoTaxaADM_ISS", "Cálculo das Taxas de ADM/ISS/CPMF"}};
    window.codeRange("Imóvel, de:", criteria.imoveis, lookupImovel);
    entradasPeriodo(window, criteria.periodo, [&] { criteria.proposeDates(); });
    window.entry("As taxas devem ser incluídas em:", criteria.lancamento);
    checkOnConfirm(window, Icon::Question, [&] { criteria.check(activity.store()); });
    if (!co_await window.accepted())
        co_return;

    // Stored before the question below, so that answering No still keeps the criteria for the next
    // window.
    last.imoveis = criteria.imoveis;
    last.period = criteria.periodo;
    last.lancamento = criteria.lancamento;
    if (const auto earlier = criteria.earlierPostings(activity.store()); !earlier.empty()) {
        if (!co_await confirm(activity, substituiTaxasAnteriores(earlier), "Aviso", Button::No))
            co_return;
        // `criteria` is built afresh each time the window opens, so this consent holds for one run
        // only.
        criteria.substituiAnteriores = true;
    }
    co_await runProcess(activity, {.text = "Calculando Taxas. Aguarde...", .bar = BarColours::GreenOnBlack},
                        CalculaTaxas, criteria);
}

} // namespace varenso
