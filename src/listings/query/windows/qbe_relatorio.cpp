/*
 * Reads the rows of a query and prints them into a document within one process job, then opens the
 * print range window on it. An empty result skips that window and comes back as an empty vector,
 * unlike the nullopt of an unfinished job.
 */
#include "listings/query/windows/qbe_relatorio.h"

#include "listings/query/pages/qbe_relatorio.h"
#include "listings/query/windows/print_range_choice.h"
#include "ui/kit/process.h"

namespace varenso {

Task<std::optional<std::vector<AnyRow>>> QbeRelatorio(Activity& activity, QueryRun run) {
    const QbeSetup setup = activity.session().remembered<QbeSetup>();
    std::vector<AnyRow> rows;
    Document document;
    const ProcessSpec process{.text = run.table().label(), .title = "Gerando relatório", .quiet = true};
    // The job fills these locals by reference, so they must live until runProcess returns.
    const Job compose = [&](Store& store, Progress& progress) {
        rows = QueryWalk{run}.next(store, progress);
        Report report{"QbeRelatorio"};
        printQuery(report, run.grid(), setup, rows, progress);
        document = report.finish();
    };
    if (!ranToItsEnd(co_await runProcess(activity, process, compose)))
        co_return std::nullopt;

    if (!rows.empty()) {
        if (const auto& composed = activity.session().hooks.composed)
            composed("QbeConsulta", document);
        co_await PrintRangeChoice(activity, document);
    }
    co_return std::move(rows);
}

} // namespace varenso
