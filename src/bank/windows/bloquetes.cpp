/*
 * Prints slips on two routes that share the range of due dates and properties kept in the session.
 * The pre-printed form goes straight from its window to the report. The three plain paper windows
 * differ only in the model they pass to one coroutine, which numbers the slips, composes them, and
 * then names those without a bar code.
 */
#include "bank/windows/bloquetes.h"

#include "bank/pages/bloquetes.h"
#include "bank/pages/bloquetes_plano.h"
#include "bank/windows/criterios_boletos.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "ui/kit/message_window.h"
#include "ui/report/report_run.h"

namespace varenso {
namespace {

void askBoletos(Window& window, CriteriosBoletos& criterios) {
    window.dateRange("Vencimento, de:", criterios.faixa.vencimentos);
    window.codeRange("Imóvel, de:", criterios.faixa.imoveis, lookupImovel);
    askDocumento(window, criterios);
}

/// What was typed is kept for the next window, even when the user gives up.
Task<bool> accepted(ParameterWindow& window, const CriteriosBoletos& criterios) {
    // The entries are bound to `criterios`, so the range is read back only after the window has
    // closed.
    const bool confirmed = co_await window.accepted();
    guardaFaixa(window.activity().session(), criterios.faixa);
    co_return confirmed;
}

// The pointer is taken by value, so the coroutine itself keeps the list alive while the message is
// open.
Task<> avisaSemCodigo(Activity& activity, std::shared_ptr<const std::vector<Boleto>> semCodigo) {
    if (!semCodigo->empty())
        co_await tell(activity, semCodigoDeBarras(*semCodigo));
}

// The texts are taken by value because the callers return this task without awaiting it:
// references to their temporaries would dangle once it is suspended.
Task<> emPapelPlano(Activity& activity, ModeloDeBoleto modelo, QString procedure, QString title) {
    CriteriosBoletos criterios = ultimosCriterios(activity.session());
    ParameterWindow window{activity, {.procedure = procedure, .title = title, .followsEnterAsTab = false}};
    askBoletos(window, criterios);
    askPrioridade(window, criterios);
    if (modelo == ModeloDeBoleto::FrenteEVerso)
        window.note(
            "Para que a impressão frente e verso  possa ser realizada a impressora necessita ter essa "
            "funcionalidade e que esteja habilitada para isso. Verifique nas propriedades da "
            "impressora.");
    if (!co_await accepted(window, criterios))
        co_return;

    // The slips that the bank would not take are named before the others are shown or printed.
    const auto semCodigo = std::make_shared<std::vector<Boleto>>();
    // The callbacks capture this frame by reference, which holds because `runReport` is awaited
    // below. The list is empty until the report is composed, so `onComposed` is the first step
    // that can read it.
    const ReportSpec spec{
        .name = procedure + "_1",
        .pdfName = "BloquetesPlano_1.PDF",
        .fileTitle = "BloquetesPlano_1",
        .questionIcon = Icon::Question,
        .partialOffersCancel = true,
        .prepare =
            [&] {
                // A numbering run that is stopped throws `Cancelled` from here, so the report does
                // not go on with slips left without numbers. The icon goes to the check of the
                // agreement.
                return numeraBoletos(activity, criterios.faixa,
                                     modelo == ModeloDeBoleto::Local ? Icon::Stop : Icon::Question);
            },
        .onComposed = [&](const Document&, bool) { return avisaSemCodigo(activity, semCodigo); }};
    // The criteria are copied into the composing function, while the list is shared through its
    // pointer, so what is assigned here reaches `onComposed`.
    co_await runReport(
        activity, spec, [criterios, modelo, semCodigo](Store& store, Report& report, Progress& progress) {
            *semCodigo = BloquetesPlano_1(store, criterios, report, progress, modelo).semCodigo;
        });
}

} // namespace

Task<> Bloquetes(Activity& activity) {
    CriteriosBoletos criterios = ultimosCriterios(activity.session());
    ParameterWindow window{activity, {"Bloquetes", "Emissão de BOLETOS"}};
    askBoletos(window, criterios);
    window.options("Espécie:", criterios.emiteReal,
                   {{"Emite a palavra REAL", 1}, {"Não emite a palavra REAL", 0}});
    askPrioridade(window, criterios);
    // This route does not call `numeraBoletos`, and so makes neither its check of the agreement
    // nor its check of the PIX key.
    if (co_await accepted(window, criterios))
        co_await runReport(activity, {"Bloquetes_1", "Bloquetes.PDF"}, Bloquetes_1, criterios);
}

Task<> BloquetesPlano(Activity& activity) {
    return emPapelPlano(activity, ModeloDeBoleto::Plano, "BloquetesPlano",
                        "Emissão de BOLETOS com CÓDIGO de BARRAS");
}

Task<> BloquetesPlanoFV(Activity& activity) {
    return emPapelPlano(activity, ModeloDeBoleto::FrenteEVerso, "BloquetesPlanoFV",
                        "Emissão de BOLETOS com CÓDIGO de BARRAS - FRENTE E VERSO");
}

Task<> BloquetesPlanoLocal(Activity& activity) {
    return emPapelPlano(activity, ModeloDeBoleto::Local, "BloquetesPlanoLocal",
                        "Emissão de BOLETOS para Pagamento Local");
}

} // namespace varenso
