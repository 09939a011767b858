#pragma once

#include "billing/rules/razao.h"
#include "ledger/rules/criterios_do_razao.h"

namespace varenso {

class Progress;

/// What the agency holds for its landlords.
struct SaldoDaAdministradora {
    Range<Date> periodo;
    /// The landlords' last balances before the period's first month. Those in debit count as positive debits.
    Totais anterior;
    /// Of the lines dated in the period, paid or not.
    Totais movimento;

    Decimal saldo() const { return anterior.liquido() + movimento.liquido(); }
};

/// A range of landlords that ends at 0 takes them all.
SaldoDaAdministradora GeraSaldosAdministradora(Store& store, const CriteriosDoRazao& criteria,
                                               Progress& progress);

} // namespace varenso
