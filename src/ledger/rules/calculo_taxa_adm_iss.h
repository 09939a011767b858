#pragma once

#include "base/progress.h"
#include "store/store.h"

namespace varenso {

struct CalculoDeTaxas {
    Range<int> imoveis;
    /// The dates of the lines that the fees are charged on.
    Range<Date> periodo;
    /// The fees are dated and paid on this day.
    Date lancamento;
    /// Whether the fees that earlier runs over the same period posted on other days go too. Without it a run
    /// that finds them refuses, so that a period is never charged twice.
    bool substituiAnteriores = false;

    /// What a window proposes once the first date is typed: the end of its month, for both other dates.
    void proposeDates();
    /// Refuses blank or reversed dates, a chart that lacks one of the four fee accounts, and a posting day on
    /// which another period's fees of the range were posted.
    void check(Store& store) const;
    /// The other days on which runs over an overlapping period posted fees of properties of the range.
    std::vector<Date> earlierPostings(Store& store) const;
};

/// The question that a run asks when `earlierPostings` finds some.
QString substituiTaxasAnteriores(const std::vector<Date>& earlier);

/// Posts the administration fee, the renewal fee, ISS and CPMF of each property that has a tenant, paid or
/// not, and its row of `TAXAS`, in place of those of an earlier run. All or nothing.
void CalculaTaxas(Store& store, const CalculoDeTaxas& criteria, Progress& progress);

} // namespace varenso
