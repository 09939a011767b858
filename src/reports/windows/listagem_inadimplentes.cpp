#include "reports/windows/listagem_inadimplentes.h"

#include "registers/windows/pesquisa_locadores.h"
#include "reports/pages/listagem_inadimplentes.h"
#include "reports/windows/campos_de_cobranca.h"
#include "ui/report/report_run.h"

namespace varenso {
namespace {

/// The cut-off date is shared by the lists of debts alone: it ends a period, where the period of the books
/// begins.
Entry& askCutOff(ParameterWindow& window, Date& apuracao) {
    return window.entry("Data até onde se deseja apurar os débitos:",
                        carriedOver(window, apuracao, &LastCriteria::apuracao));
}

} // namespace

Task<> ListagemInadimplentes(Activity& activity) {
    forgetCodes(activity);
    Date apuracao;
    ParameterWindow window{activity,
                           {.procedure = "ListagemInadimplentes",
                            .title = "Relação de Inadimplentes",
                            .guarded = true,
                            .offersHelp = false}};
    askCutOff(window, apuracao);
    while (co_await window.accepted())
        co_await runReport(activity, payablesReport("ListagemInadimplentes_1", "ListagemInadimplentes.PDF"),
                           ListagemInadimplentes_1, apuracao);
}

Task<> ListagemInadimplentesCli(Activity& activity) {
    Range<int> clientes;
    Date apuracao;
    ParameterWindow window{activity, {"ListagemInadimplentesCli", "Balancete"}};
    window.code("Cliente:", carriedOver(window, clientes, &LastCriteria::clientes).first, lookupLocador)
        .tip("Limite menor")
        .onEdit([&] { clientes.last = clientes.first; });
    askCutOff(window, apuracao).sideTip("Seleciona uma data");
    if (co_await window.accepted())
        co_await runReport(activity, {"ListagemInadimplentesCli_1", "ListagemInadimplentesCli.PDF"},
                           ListagemInadimplentesCli_1, DebitosDoCliente{clientes.first, apuracao});
}

} // namespace varenso
