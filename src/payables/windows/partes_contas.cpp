/*
 * Gives the payables windows their common entries, account columns and refusal message. The `ask`
 * functions bind entries to the caller's criteria, which must therefore outlive the window.
 */
#include "payables/windows/partes_contas.h"

#include "billing/rules/plano_de_contas.h"
#include "ledger/windows/campos_do_razao.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "registers/windows/pesquisa_plano_contas.h"
#include "ui/kit/message_window.h"

namespace varenso {

void colunasDaConta(List<ContaPagar>& list, const QString& grupo, const QString& numero) {
    // The description is not a field of the bill: it is looked up in the store for the row at
    // hand, from the bill's account.
    const auto descricao = [&list](const ContaPagar& item) {
        return descricaoDaConta(list.window().store(), contaOf(item));
    };
    list.column(grupo, CON::codigo_da_conta_1, "@n1")
        .column(numero, CON::codigo_da_conta_2, "@n03")
        .column("Descrição:", descricao, "@s20");
}

// `motivo` is taken by value, so that the coroutine owns the text while the message is open. Since
// it ends in a throw, code after a call to it does not run.
Task<> recusa(Activity& activity, QString motivo) {
    co_await MessageWindow(activity, {std::move(motivo), "Aviso", Icon::Stop},
                           MessageStyle{.bold = true, .background = Qt::white});
    throw Cancelled{};
}

void askImoveis(Panel& panel, Range<int>& imoveis) {
    panel.codeRange("Imóvel, de:", imoveis, lookupImovel, /*copies=*/false);
}

void askContas(Panel& panel, Range<CodigoConta>& contas) {
    const auto ask = [&](const QString& prompt, CodigoConta& conta) {
        const auto [grupo, numero] = accountEntry(panel, prompt, conta.grupo, conta.numero);
        grupo.tip("Limite menor");
        numero.tip("Limite superior");
    };
    ask("Conta, de:", contas.first);
    ask("Até:", contas.last);
}

Entry& askLocal(ParameterWindow& window, const QString& prompt, QString& local, const Picture& picture,
                QString LastCriteria::* shared) {
    Entry& entry = window.entry(prompt, carriedOver(window, local, shared), picture);
    entry.remembered().named("?Nome1");
    return entry;
}

} // namespace varenso
