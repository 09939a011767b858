#pragma once

#include "base/progress.h"
#include "store/store.h"

namespace varenso {

/// Old movement to clear away. A blank first date means "from the beginning".
struct ExclusaoEmMassa {
    Range<int> imoveis;
    Range<Date> datas;
    bool balancete = false;
    bool baixasComPagamento = false;
    bool baixasPorVencimento = false;

    /// Refuses both ways of choosing the slip totals at once.
    void check() const;
};

// Each does nothing unless its option is on, and keeps what it has done when it is stopped.

/// Deletes ledger lines by their date, paid or not. Balance lines stay: their date and property are made up.
void ExcluiLancamentosBalancete(Store& store, const ExclusaoEmMassa& criteria, Progress& progress);
/// Deletes the slip totals that were paid, or those that fell due, between the dates.
void ExcluiBaixasInadimplentes(Store& store, const ExclusaoEmMassa& criteria, Progress& progress);

} // namespace varenso
