#include "reports/windows/listagem_inadimplentes.h"

#include "registers/windows/pesquisa_locadores.h"
#include "reports/pages/listagem_inadimplentes.h"
#include "reports/windows/campos_de_cobranca.h"
#include "ui/report/report_run.h"

namespace varenso {
namespace {

/// The cut-off date is the first of the period that windows share.
Entry& askCutOff(ParameterWindow& window, Range<Date>& periodo) {
    return window.entry("Data até onde se deseja apurar os débitos:",
                        carriedOver(window, periodo, &LastCriteria::period).first);
}

} // namespace

Task<> ListagemInadimplentes(Activity& activity) {
    forgetCodes(activity);
    Range<Date> periodo;
    ParameterWindow window{activity,
                           {.procedure = "ListagemInadimplentes",
                            .title = "Relação de Inadimplentes",
                            .guarded = true,
                            .offersHelp = false}};
    askCutOff(window, periodo);
    while (co_await window.accepted())
        co_await runReport(activity, {"ListagemInadimplentes_1", "ListagemInadimplentes.PDF"},
                           ListagemInadimplentes_1, periodo.first);
}

Task<> ListagemInadimplentesCli(Activity& activity) {
    Range<int> clientes;
    Range<Date> periodo;
    ParameterWindow window{activity, {"ListagemInadimplentesCli", "Balancete"}};
    window.code("Cliente:", carriedOver(window, clientes, &LastCriteria::clientes).first, lookupLocador)
        .tip("Limite menor")
        .onEdit([&] { clientes.last = clientes.first; });
    askCutOff(window, periodo).sideTip("Seleciona uma data");
    if (co_await window.accepted())
        co_await runReport(activity, {"ListagemInadimplentesCli_1", "ListagemInadimplentesCli.PDF"},
                           ListagemInadimplentesCli_1, DebitosDoCliente{clientes.first, periodo.first});
}

} // namespace varenso
