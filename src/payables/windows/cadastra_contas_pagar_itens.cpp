/*
 * Runs the form that edits one bill, with one group for its account and one for its payment. The
 * entries are bound to the fields of the form's row, so a check that runs when an entry is
 * accepted reads and changes the bill through `item`. Those checks hold `item` by reference, and
 * it refers to the row inside `form`, which has to stay alive until `run()` ends.
 */
#include "payables/windows/cadastra_contas_pagar_itens.h"

#include "payables/windows/partes_contas.h"
#include "registers/windows/pesquisa_favorecidos.h"
#include "registers/windows/pesquisa_plano_contas.h"
#include "ui/kit/message_window.h"

namespace varenso {
namespace {

/// The period doubles as an instalment and the count of instalments.
Task<> explicaParcelas(Activity& activity, const ContaPagar& item) {
    // Only a value whose first two characters are zeros brings up the message: 000501 does, 202405
    // does not. Nothing in `item` is changed here.
    if (item.periodo_doc.startsWith("00"))
        co_await tell(
            activity,
            "Se você está tentanto informar uma parcela deve preencher com zeroso total das parcelas, "
            "como no exemplo:|Parcela 01 de 05, deve ser informado 010005.");
}

Task<> confereVencimento(Activity& activity, ContaPagar& item) {
    const QString objecao = objecaoAoVencimento(item.vencimento, item.periodo);
    if (objecao.isEmpty())
        co_return;
    // The date is cleared before the message, because `recusa` ends by throwing `Cancelled` and
    // nothing after it would run. The objection is worked out from the due date together with the
    // bill's own `periodo`.
    item.vencimento = {};
    co_await recusa(activity, objecao);
}

void dadosDaConta(Activity& activity, Panel& panel, ContaPagar& item) {
    const auto [grupo, numero] =
        accountEntry(panel, "Conta:", item.codigo_da_conta_1, item.codigo_da_conta_2);
    grupo.tip("Indica se é receita ou despesa");
    numero.tip("Código sequencial da conta");
    panel.dropList("Emite DOC:", item.emite_doc, {"SIM", "NÃO"})
        .tip("Indica se um DOC será emitido em favor cliente");
    panel.sameLine()
        .entry("Período do DOC:", item.periodo_doc, pictures::month)
        .tip("Período do DOC (MM/AAAA)")
        .onAccept([&] { return explicaParcelas(activity, item); });
    panel.options("Documentos Recebidos", item.docum_recebido, {"SIM", "NÃO"})
        .tip("Indica se os documentos foram recebidos");
    panel.entry("Vencimento:", item.vencimento).tip("Vencimento ").onAccept([&] {
        return confereVencimento(activity, item);
    });
    panel.sameLine().entry("Valor:", item.valor, pictures::money).tip("Valor do pagamento");
}

void dadosDoPagamento(Panel& panel, ContaPagar& item) {
    panel.entry("Data do cheque:", item.data_cheque).tip("Data do cheque");
    panel.sameLine().entry("Nº do cheque:", item.num_cheque).remembered().tip("Número do cheque");
    panel.code("Favorecido:", item.favorecido, lookupFavorecido).tip("Código do favorecido");
    panel.entry("Finalidade:", item.finalidade).remembered().tip("Finalidade do DOC");
    panel.entry("Data da Baixa:", item.data_baixa).tip("Data da baixa");
    panel.sameLine().entry("Valor da baixa:", item.valor_baixa, pictures::money).tip("Valor da baixa");
    panel.options("Cheque emitidido", item.cheque_emitido, {"SIM", "NÃO"}).tip("Indica se o cheque emitido");
}

} // namespace

Task<FormResult> CadastraContasPagarItens(Activity& activity, FormCall call) {
    Form<ContaPagar> form{activity, {"CadastraContasPagarItens", "ITENS a PAGAR", 12}, std::move(call)};
    ContaPagar& item = form.row();
    dadosDaConta(activity, form.group("Dados da Conta"), item);
    dadosDoPagamento(form.group("Dados do Pagamento"), item);
    // These answers are given to new rows only, so a bill that is opened for changes keeps its
    // own. The handler has to be in place before `run()` starts the form.
    form.onNewRow([&] {
        item.emite_doc = item.cheque_emitido = "NÃO";
        item.docum_recebido = "SIM";
    });
    co_return co_await form.run();
}

} // namespace varenso
