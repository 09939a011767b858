#include "reports/windows/campos_de_cobranca.h"

#include "registers/windows/pesquisa_imoveis.h"

namespace varenso {

void forgetCodes(Activity& activity) {
    LastCriteria& last = activity.session().remembered<LastCriteria>();
    last.imoveis = last.clientes = {};
    last.year = 0;
}

void askImoveisNoPeriodo(ParameterWindow& window, const QString& periodPrompt, ImoveisNoPeriodo& criteria) {
    forgetCodes(window.activity());
    window.codeRange("Imóvel, de:", carriedOver(window, criteria.imoveis, &LastCriteria::imoveis),
                     lookupImovel, /*copies=*/false);
    askPeriodo(window, periodPrompt, criteria.periodo);
}

} // namespace varenso
