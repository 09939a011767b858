#include "reports/windows/relatorios_de_cobranca.h"

#include "reports/pages/relatorios_de_cobranca.h"
#include "reports/windows/campos_de_cobranca.h"
#include "ui/report/report_run.h"

namespace varenso {
namespace {

Task<> askAndPrint(Activity& activity, QString procedure, QString title,
                   decltype(&Cobranca_analitica_1) pages) {
    using enum SelecaoDeCobrancas::Situacao;
    SelecaoDeCobrancas criteria;
    ParameterWindow window{activity,
                           {.procedure = procedure, .title = title, .guarded = true, .offersHelp = false}};
    askImoveisNoPeriodo(window, "Data, de:", criteria);
    window.options("Selecione:", criteria.situacao,
                   {{"Geral", int{geral}}, {"Pago", int{pago}}, {"Em Aberto", int{emAberto}}});
    if (co_await window.accepted())
        co_await runReport(activity, {procedure + "_1", procedure + ".PDF"}, pages, criteria);
}

} // namespace

Task<> Cobranca_analitica(Activity& activity) {
    return askAndPrint(activity, "Cobranca_analitica", "Cobrança Analítica", Cobranca_analitica_1);
}

Task<> Cobranca_sintetica(Activity& activity) {
    return askAndPrint(activity, "Cobranca_sintetica", "Cobrança Sintética", Cobranca_sintetica_1);
}

} // namespace varenso
