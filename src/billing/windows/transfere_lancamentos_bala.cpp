/*
 * Asks for a source and a target month and carries the ledger's recurring lines from one to the
 * other. The entries are set up by a function that takes the verification as a parameter, so
 * another transfer window can use them with its own check. Both month pairs write into the same
 * criteria, which the process then receives.
 */
#include "billing/windows/transfere_lancamentos_bala.h"

#include "base/words.h"
#include "billing/windows/partes.h"
#include "ui/kit/process.h"

namespace varenso {
namespace {

struct MesEAno {
    Control& mes;
    Control& ano;
};

MesEAno mesPorNome(Panel& panel, const QString& prompt, Month& month) {
    Options names;
    for (const QString& name : monthChoices())
        names.emplace_back(name, static_cast<int>(names.size()) + 1);
    // The names above are numbered from 1, since the size is read before the name is added: the
    // first gets 0 + 1 = 1, the twelfth 11 + 1 = 12.
    const MesEAno pair{panel.dropList(prompt, monthNumberOf(month), names),
                       panel.sameLine().entry("Ano:", yearOf(month), "@n04")};
    // Each control refuses for itself, so that the one at fault gets the focus.
    pair.mes.onAccept([&month] {
        if (month.month() == 0)
            checkMonth(month);
    });
    // The year is checked only on confirming, so it can be left half done while editing. The
    // window is captured directly because the pair is a local that ends with this function.
    pair.ano.onAccept([&month, &window = pair.ano.window()] {
        if (window.isConfirming())
            checkMonth(month);
    });
    return pair;
}

} // namespace

void entradasTransferencia(ParameterWindow& window, TransferenciaDeMes& criteria, VerificaTransporte verifica,
                           Proposta proposta) {
    const MesEAno origem = mesPorNome(window, "Do período:", criteria.origem);
    origem.ano.tip("Limite menor");
    // Either half of the source triggers the proposal. Editing the target does not, so a target
    // typed by hand stands until the source is edited again.
    if (proposta == Proposta::MesSeguinte) {
        const Action propose = [&criteria] { criteria.proposeDestino(); };
        origem.mes.onEdit(propose);
        origem.ano.onEdit(propose);
    }
    mesPorNome(window, "Para o período:", criteria.destino).ano.tip("Limite superior");
    checkOnConfirm(window, Icon::Stop, [&window, &criteria, verifica] {
        Progress unseen;
        verifica(window.store(), criteria.destino, unseen);
    });
}

Task<> TransfereLancamentosBala(Activity& activity) {
    TransferenciaDeMes criteria;
    ParameterWindow window{activity,
                           {.procedure = "TransfereLancamentosBala",
                            .title = "Transfere Lançamentos dos Recibos",
                            .number = 6,
                            .guarded = true}};
    entradasTransferencia(window, criteria, VerificaTransporteBalancete);
    // The window comes back after each transfer, with the criteria kept, until it is closed
    // without accepting.
    while (co_await window.accepted())
        co_await runProcess(
            activity, {.text = "Verifica se Pode Transferir. Aguarde...", .bar = BarColours::GreenOnBlack},
            TransfereBalancete, criteria);
}

} // namespace varenso
