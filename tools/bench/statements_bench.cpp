/*
 * Times the landlords' statements of one month, from the ledger to a PDF, with ten years of
 * history against one. Both agencies have the same number of properties, so the statements are as
 * many and only the past differs.
 */
#include "base/clock.h"
#include "bench/benchmark.h"
#include "bench/scratch_folder.h"
#include "print/report.h"
#include "print/targets.h"
#include "statements/pages/balancete.h"

namespace varenso::bench {
namespace {

/// Every landlord's statement of last month, as a PDF, through a new connection.
Seconds timeStatements(const Database& database) {
    // With the clock fixed in December, this is the whole of November.
    const CriteriosDoRazao criteria{.periodo = (Month{today()} - 1).days(), .clientes = {1, 999'999}};
    Store store{database};
    return timeOf([&] {
        Report report;
        Progress progress;
        Balancete_1(store, criteria, report, progress);
        require(progress.done() == largeAgency.properties / 3, "a statement for each landlord");
        require(!toPdf(report.finish()).isEmpty(), "a PDF");
    });
}

Times measureStatements() {
    const ScratchFolder tenYears{largeAgency};
    const ScratchFolder oneYear{{.properties = largeAgency.properties, .years = 1}};
    return bestOf(
        3, [&] { return timeStatements(tenYears.database); },
        [&] { return timeStatements(oneYear.database); });
}

const Benchmark statements{"statements", 2, measureStatements};

} // namespace
} // namespace varenso::bench
