/*
 * Times how soon a query over the whole ledger shows its first rows, with a million lines against
 * ten thousand. The clock stops while the query may still be reading, so the ratio shows whether
 * the wait for the first rows grows with the ledger.
 */
#include "bench/benchmark.h"
#include "bench/scratch_folder.h"
#include "clerk/clerk.h"
#include "core/tables/ledger.h"
#include "listings/query/rules/offered_tables.h"
#include "listings/query/windows/qbe_visao.h"

#include <QMdiArea>

namespace varenso::bench {
namespace {

void addLedgerLines(Store& store, int count) {
    Transaction transaction{store};
    for (int line = 0; line < count; ++line)
        store.insert(Lancamento{.anomes = "202612", .descricao = "ALUGUEL", .valor = 1000 + line % 500});
    transaction.commit();
}

QueryRun wholeLedger() {
    QbeGrid grid = newQuery(BAL::table);
    grid.setMode(0, 0, QbeMode::On);
    QbeTexts texts;
    require(BuildQueryOrder(grid, QbePurpose::Execution, texts).isEmpty(), "the query is sound");
    return {grid, texts};
}

/// Until the window is up and drawn; it goes on reading after that.
Seconds timeFirstRows(const Database& database) {
    QMdiArea area;
    area.resize(1360, 620);
    area.show();
    Session session;
    session.area = &area;
    session.data = database;
    Clerk clerk{session};
    clerk.settle();

    const QueryRun run = wholeLedger();
    const Seconds time = timeOf([&] {
        session.start([&](Activity& activity) { return QbeVisao(activity, run); });
        // Ends as soon as the view is in front, busy or not. The `isBusy` test keeps the loop from
        // waiting forever if the session comes to rest without showing the view.
        while (session.isBusy() && !clerk.procedure().endsWith("QBEView"))
            QApplication::processEvents();
        // Grabbing renders the window, so the drawing is part of the time.
        clerk.window().framed().grab();
    });
    require(clerk.lines().value(0).contains("ALUGUEL"), "the first line is listed");
    clerk.closeWindow();
    return time;
}

Times measureOpen() {
    ScratchFolder large;
    ScratchFolder small;
    addLedgerLines(large.store, 1'000'000);
    addLedgerLines(small.store, 10'000);
    return bestOf(
        9, [&] { return timeFirstRows(large.database); }, [&] { return timeFirstRows(small.database); });
}

const Benchmark queryOpen{"query_open", 2, measureOpen};

} // namespace
} // namespace varenso::bench
