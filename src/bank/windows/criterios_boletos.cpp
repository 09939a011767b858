#include "bank/windows/criterios_boletos.h"

#include "bank/rules/convenio.h"
#include "base/clock.h"
#include "core/lookups.h"
#include "ui/kit/process.h"
#include "ui/memory/last_criteria.h"

namespace varenso {

CriteriosBoletos ultimosCriterios(Session& session) {
    const auto& last = session.remembered<LastCriteria>();
    return {.faixa = {last.period, last.secondCodes}, .dataDocumento = today()};
}

void guardaFaixa(Session& session, const FaixaDeBoletos& faixa) {
    auto& last = session.remembered<LastCriteria>();
    last.period = faixa.vencimentos;
    last.secondCodes = faixa.imoveis;
}

void askDocumento(Panel& panel, CriteriosBoletos& criterios) {
    panel.entry("Data do Documento:", criterios.dataDocumento).tip("Data do documento");
    panel.entry("Espécie Doc:", criterios.especieDoc, "@s5")
        .remembered()
        .tip("Espécie do documento")
        .named("?GLO:EspecieDoc");
}

void askPrioridade(Panel& panel, CriteriosBoletos& criterios) {
    panel.options("Prioridade:", criterios.prioridade, {{"Prioridade 1", 1}, {"Prioridade 2", 2}});
}

Task<> numeraBoletos(Activity& activity, FaixaDeBoletos faixa, Icon icon) {
    exigeConvenioDeBoletos(convenioDe(agency(activity.store())), icon);
    const Job numera = [faixa](Store& store, Progress& progress) {
        GravaNossoNumero(store, faixa, progress);
    };
    if (!ranToItsEnd(co_await runProcess(activity, {}, numera)))
        throw Cancelled{};
}

} // namespace varenso
