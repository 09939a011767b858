/*
 * Asks for a range of properties and a first month, explains what will be generated, and runs the
 * generation once the window is accepted. The window only fills the criteria; the charges are made
 * by the process that receives them.
 */
#include "billing/windows/gera_cobranca.h"

#include "billing/rules/gera_cobranca.h"
#include "billing/windows/partes.h"
#include "ui/kit/process.h"

namespace varenso {

Task<> Gera_cobranca(Activity& activity) {
    ImoveisNoMes criteria;
    ParameterWindow window{activity, {"Gera_cobranca", "Gera COBRANÇA"}};
    entradasImoveisNoMes(window, "Período inicial a gerar:", criteria);
    window.note(
        "A finalidade desta rotina é gerar lançamentos para cobrança dos alugueis, obedecendo a data de término "
        "do contrato. Os lançamentos serão gerados com todos os meses do ano em curso e com o valor do aluguel "
        "atual. Isso significa dizer que todo ano esta rotina deve ser processada para gerar a cobrança do novo "
        "ano. Havendo necessidade de algum ajuste nos valores basta ir em \"lançamento manual da cobrança\" e "
        "alterar esses valores.");
    // A window left without being accepted ends the task here, before any charge is made.
    if (co_await window.accepted())
        co_await runProcess(activity, {.text = "Gerando Cobrança. Aguarde.", .bar = BarColours::GreenOnBlack},
                            GeraCobrancaProcesso, criteria);
}

} // namespace varenso
