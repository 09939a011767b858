/*
 * Holds what the slip windows have in common: the criteria they start from and store again, the
 * entries they share, and the numbering that comes before plain paper slips. The range passes from
 * window to window through `LastCriteria` in the session.
 */
#include "bank/windows/criterios_boletos.h"

#include "bank/rules/convenio.h"
#include "bank/rules/pix.h"
#include "base/clock.h"
#include "core/lookups.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"
#include "ui/memory/last_criteria.h"

namespace varenso {

CriteriosBoletos ultimosCriterios(Session& session) {
    // Only the range comes from the session; the document's date starts at today each time.
    const auto& last = session.remembered<LastCriteria>();
    return {.faixa = {last.period, last.imoveis}, .dataDocumento = today()};
}

void guardaFaixa(Session& session, const FaixaDeBoletos& faixa) {
    auto& last = session.remembered<LastCriteria>();
    last.period = faixa.vencimentos;
    last.imoveis = faixa.imoveis;
}

void askDocumento(Panel& panel, CriteriosBoletos& criterios) {
    // Only the due dates have a calendar beside them.
    panel.entry("Data do Documento:", criterios.dataDocumento).withoutSideButton().tip("Data do documento");
    panel.entry("Espécie Doc:", criterios.especieDoc, "@s5")
        .remembered()
        .tip("Espécie do documento")
        .named("?GLO:EspecieDoc");
}

void askPrioridade(Panel& panel, CriteriosBoletos& criterios) {
    panel.options("Prioridade:", criterios.prioridade, {{"Prioridade 1", 1}, {"Prioridade 2", 2}});
}

Task<> numeraBoletos(Activity& activity, FaixaDeBoletos faixa, Icon icon) {
    const Usuario agencia = agency(activity.store());
    // Comes before the numbering job, so an agreement refused here leaves the slip numbers
    // unwritten.
    exigeConvenioDeBoletos(convenioDe(agencia), icon);
    // A blank key passes in silence. One that is filled in but that `chavePix` cannot use brings a
    // warning only, and the numbering goes on.
    if (!agencia.chave_pix.trimmed().isEmpty() && !chavePix(agencia.chave_pix))
        co_await tell(activity,
                      chavePixInutilizavel(agencia.chave_pix) + "|Os boletos sairão sem o código PIX.");
    const Job numera = [faixa](Store& store, Progress& progress) {
        GravaNossoNumero(store, faixa, progress);
    };
    // Throwing, rather than returning, keeps the caller from going on to the report after an
    // unfinished run.
    if (!ranToItsEnd(co_await runProcess(activity, {.bar = BarColours::GreenOnBlack}, numera)))
        throw Cancelled{};
}

} // namespace varenso
