/*
 * Adds up the landlords' balances from before a period and the ledger lines within it. Both sums
 * use the same range of landlords, so that saldo() can join them, and the store is only read.
 */
#include "reports/rules/gera_saldos_administradora.h"

#include "base/progress.h"

#include <limits>

namespace varenso {
namespace {

/// Each balance line includes the one before it, so only a landlord's last counts.
Totais balancesBefore(Store& store, Range<int> clientes, Month month) {
    Totais totais;
    for (const int cliente : landlordsInLedger(store, clientes)) {
        const auto earlier =
            store.select(BAL::chave_07, flagSaldo, cliente).where(BAL::anomes < month.yearFirst());
        // Debit and credit are kept apart rather than set off: last balances of 300 and -120 add
        // 300 to receitas and 120 to despesas. A landlord with no earlier balance line falls back
        // on an empty Lancamento.
        const Decimal saldo = earlier.last().value_or(Lancamento{}).saldoatual;
        (saldo < 0 ? totais.despesas : totais.receitas) += saldo.abs();
    }
    return totais;
}

} // namespace

SaldoDaAdministradora GeraSaldosAdministradora(Store& store, const CriteriosDoRazao& criteria,
                                               Progress& progress) {
    const Range<int> clientes =
        criteria.clientes.last == 0 ? Range{0, std::numeric_limits<int>::max()} : criteria.clientes;
    // movimento starts empty here and is filled by the loop below.
    SaldoDaAdministradora saldo{criteria.periodo,
                                balancesBefore(store, clientes, Month{criteria.periodo.first})};
    const auto lines = store.select(BAL::chave_02)
                           .where(within(BAL::datareceita, criteria.periodo) &&
                                  within(BAL::codigocliente, clientes) && BAL::flagsaldo == "");
    for (const Lancamento& line : progress.over(lines))
        saldo.movimento.add(line);
    return saldo;
}

} // namespace varenso
