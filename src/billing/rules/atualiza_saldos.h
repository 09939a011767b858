#pragma once

#include "base/progress.h"
#include "billing/rules/criterios.h"
#include "billing/rules/fechamento_mes.h"
#include "store/store.h"

namespace varenso {

struct AtualizacaoDeSaldos {
    Range<int> locadores;
    /// Of payment dates.
    Range<Date> periodo;

    /// Refuses blank or reversed dates, a period in which one of the landlords has a closed month, and one
    /// before such a month, whose balance the update would delete.
    void check(Store& store) const;
};

/// Gives each landlord with payments in the period a balance line on its last day: the balance before the
/// period, plus what was received, less what was spent. Later balances of all the landlords are deleted, for
/// they no longer follow. All or nothing.
///
/// Refuses to start in the middle of a month whose balance already covers payments before that day.
void AtualizaSaldosProcesso(Store& store, const AtualizacaoDeSaldos& criteria, Progress& progress);

} // namespace varenso
