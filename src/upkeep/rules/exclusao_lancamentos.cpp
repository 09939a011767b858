/*
 * Two separate bulk deletions share one set of criteria. Each first rejects contradictory options,
 * returns with nothing touched unless its own option is on, and otherwise hands a filtered query
 * to `deleteAll`.
 */
#include "upkeep/rules/exclusao_lancamentos.h"

#include "billing/rules/razao.h"
#include "upkeep/rules/delete_all.h"

namespace varenso {

void ExclusaoEmMassa::check() const {
    if (baixasComPagamento && baixasPorVencimento)
        throw Error::refusal(
            "Escolha \"Baixas (com pagamento)\" ou \"Baixas (por vencimento)\", não as duas.", "Aviso");
}

void ExcluiLancamentosBalancete(Store& store, const ExclusaoEmMassa& criteria, Progress& progress) {
    criteria.check();
    if (!criteria.balancete)
        return;
    progress.setText("Excluindo Balancete. Aguarde...");
    deleteAll(store,
              store.select(BAL::chave_04)
                  .where(within(BAL::datareceita, criteria.datas) &&
                         within(BAL::codigoimovel, criteria.imoveis) && BAL::flagsaldo != flagSaldo),
              progress);
}

// The two options query different dates. By payment, a total must also have a payment date, since
// a range open at its start could otherwise take in unpaid ones; by due date, payment is not
// looked at.
void ExcluiBaixasInadimplentes(Store& store, const ExclusaoEmMassa& criteria, Progress& progress) {
    criteria.check();
    if (!criteria.baixasComPagamento && !criteria.baixasPorVencimento)
        return;
    progress.setText("Excluindo Inadimplentes. Aguarde...");
    const auto totals =
        criteria.baixasComPagamento
            ? store.select(INA::chave_02)
                  .where(within(INA::data_pagamento, criteria.datas) && INA::data_pagamento != Date{})
            : store.select(INA::chave_01).where(within(INA::data_vencim, criteria.datas));
    deleteAll(store, totals.where(within(INA::codigo_adm, criteria.imoveis)), progress);
}

} // namespace varenso
