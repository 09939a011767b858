#pragma once

#include "billing/rules/razao.h"
#include "core/tables/financial.h"
#include "core/tables/payables.h"

#include <map>

namespace varenso {

inline CodigoConta contaOf(const ContaPagar& bill) {
    return {bill.codigo_da_conta_1, bill.codigo_da_conta_2};
}

/// Writes the chart that a new agency starts with: the group titles, the rent and balance accounts that the
/// runs post to by their codes, and an account for each classification that a run looks for, which the
/// clerk may rename, reclassify or replace.
void planoDeContasInicial(Store& store);

/// Blank when the account is not in the chart.
QString descricaoDaConta(Store& store, CodigoConta codigo);

/// The chart of accounts, read once for a run.
class PlanoDeContas {
public:
    explicit PlanoDeContas(Store& store);

    /// A blank account when it is not in the chart.
    const Conta& operator[](CodigoConta codigo) const;
    /// Whether the month transfers carry the account over.
    bool isCarried(CodigoConta codigo) const { return (*this)[codigo].transporte == "SIM"; }
    bool isClassified(CodigoConta codigo, const QString& classificacao) const;

private:
    std::map<CodigoConta, Conta> contas_;
};

} // namespace varenso
