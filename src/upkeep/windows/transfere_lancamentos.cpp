/*
 * Asks for the two months and, each time the window is accepted, copies the bills under a progress
 * window. `VerificaTransporteContas` is handed to the entries here, and `TransfereContasPeriodo`
 * calls it itself inside its transaction, so the answer that counts is the one at writing time.
 */
#include "upkeep/windows/transfere_lancamentos.h"

#include "billing/windows/transfere_lancamentos_bala.h"
#include "ui/kit/process.h"
#include "upkeep/rules/transfere_lancamentos.h"

namespace varenso {

Task<> TransfereLancamentos(Activity& activity) {
    TransferenciaDeMes criteria;
    ParameterWindow window{activity,
                           {.procedure = "TransfereLancamentos",
                            .title = "Transfere Lançamentos do Contas a Pagar",
                            .number = 6,
                            .guarded = true}};
    // Both months start blank, and the clerk names the target.
    entradasTransferencia(window, criteria, VerificaTransporteContas, Proposta::Nenhuma);
    while (co_await window.accepted())
        co_await runProcess(activity, {.text = "Transferindo Lançamentos", .bar = BarColours::GreenOnBlack},
                            TransfereContasPeriodo, criteria);
}

} // namespace varenso
