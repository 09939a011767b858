#pragma once

#include "base/progress.h"
#include "billing/rules/criterios.h"
#include "store/store.h"

namespace varenso {

/// A day that the month does not have becomes its last, so that a copy never lands in the month after.
Date sameDayIn(Month month, Date date);

struct TransferenciaDeMes {
    Month origem;
    Month destino;

    /// What a window proposes once the source is typed. The target stays while the source is no month.
    void proposeDestino();
    void check() const;
};

/// Refuses a month whose ledger already has a line of an account that is carried over.
void VerificaTransporteBalancete(Store& store, Month destino, Progress& progress);
/// The same for the bills to pay.
void VerificaTransporteContas(Store& store, Month destino, Progress& progress);

/// After `VerificaTransporteBalancete`, copies the lines of the carried accounts into the target month,
/// unpaid, and totals the slips they make up. All or nothing.
void TransfereBalancete(Store& store, const TransferenciaDeMes& criteria, Progress& progress);

} // namespace varenso
