#include "billing/windows/transfere_lancamentos_bala.h"

#include "base/words.h"
#include "billing/windows/partes.h"
#include "ui/process.h"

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
    return {panel.dropList(prompt, monthNumberOf(month), names),
            panel.sameLine().entry("Ano:", yearOf(month), "@n04")};
}

} // namespace

void entradasTransferencia(ParameterWindow& window, TransferenciaDeMes& criteria) {
    const Action propose = [&criteria] { criteria.proposeDestino(); };
    const MesEAno origem = mesPorNome(window, "Do período:", criteria.origem);
    origem.mes.onEdit(propose);
    origem.ano.onEdit(propose).tip("Limite menor");
    mesPorNome(window, "Para o período:", criteria.destino).ano.tip("Limite superior");
    window.onConfirm([&criteria] { criteria.check(); });
}

Task<> TransfereLancamentosBala(Activity& activity) {
    TransferenciaDeMes criteria;
    ParameterWindow window{activity,
                           {.procedure = "TransfereLancamentosBala",
                            .title = "Transfere Lançamentos dos Recibos",
                            .number = 6,
                            .guarded = true}};
    entradasTransferencia(window, criteria);
    checkOnConfirm(window, Icon::Stop, [&] {
        Progress unseen;
        VerificaTransporteBalancete(activity.store(), criteria.destino, unseen);
    });
    while (co_await window.accepted())
        co_await runProcess(activity, {"Verifica se Pode Transferir. Aguarde..."}, TransfereBalancete,
                            criteria);
}

} // namespace varenso
