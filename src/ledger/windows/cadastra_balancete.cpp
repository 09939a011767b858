/*
 * Builds the entry form for one ledger line, with its entries bound straight to the form's row.
 * Saving and deleting are left to the ledger rules `gravaBalancete` and `excluiBalancete`. The
 * selection passed in only fills new lines, while the bar moves in the order of `chave_01`.
 */
#include "ledger/windows/cadastra_balancete.h"

#include "audit/windows/audit_keys.h"
#include "billing/windows/partes.h"
#include "ledger/rules/cadastra_balancete.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "registers/windows/pesquisa_plano_contas.h"

namespace varenso {

Task<FormResult> CadastraBalancete(Activity& activity, FormCall call, LocacaoNaData selecao) {
    Form<Lancamento> form{activity, {.procedure = "CadastraBalancete", .number = 14}, std::move(call)};
    Lancamento& line = form.row();
    form.entry("Data da Receita:", line.datareceita).required().tip("Data da Receita");
    form.code("Codigo Imovel:", line.codigoimovel, lookupImovel).required().tip("Código Numérico do Imóvel");
    // The name goes to the last control added so far, so this line must stay right after the code
    // entry.
    form.controls().back()->named("?IMO:ENDERECOIM");
    const auto [grupo, numero] =
        accountEntry(form, "Código da Conta:", line.codigoconta_1, line.codigoconta_2);
    form.mayLeaveBlank(grupo.required().tip("1ª parte do código da conta"));
    numero.required().tip("2ª parte do código da conta");
    form.entry("Complemento:", line.complemento).remembered().tip("Complemento");
    form.entry("Valor:", line.valor, pictureValor).required().tip("Valor a lançar");
    form.mayLeaveBlank(form.entry("Período:", line.periodo, pictures::month)
                           .required()
                           .tip("Período a que se refere esta conta"));
    form.entry("Data do Pagamento:", line.datapagamento).tip("Data do Pagamento");

    form.moveAlong(activity.store().select(BAL::chave_01));
    form.navigationBar({{BAL::flagsaldo, "Indicador de registro de saldo"},
                        {BAL::anomes, "Ano/mês do lançamento"},
                        {BAL::descricao, "Descrição da conta"},
                        {BAL::complemento, "Complemento"},
                        {BAL::periodo, "Período a que se refere esta conta"},
                        {BAL::tipolancamento, "Indica se é para o recibo ou para o balancete"}});
    // `line` refers to the form's own row, so this replaces the whole row that the entries above
    // are bound to.
    form.onNewRow([&] { line = selecao.newLine(); });
    // Inserting and updating share one rule, so a change to it affects both.
    form.insertWith(gravaBalancete);
    form.updateWith(gravaBalancete);
    form.deleteWith(excluiBalancete);
    // The key is built inside the callback, from the property code that the row holds when it is
    // called.
    offerFieldHistory(form, [&] { return AuditKeys{Imovel{.codigoimov = line.codigoimovel}}; });
    // The callbacks refer to `line` and `selecao`, which live in this coroutine's frame; awaiting
    // here keeps them alive while the form runs.
    co_return co_await form.run();
}

} // namespace varenso
