/*
 * Deletes the rows a query selects, but only after two confirmations with the report in between.
 * The rows that QbeRelatorio hands back are the ones deleted, so the query is not run again after
 * the user has seen them. Leaving at any question, or getting no rows object from the report, ends
 * it with nothing deleted.
 */
#include "listings/query/windows/qbe_exclui_registros.h"

#include "listings/query/windows/qbe_relatorio.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"

namespace varenso {
namespace {

Task<bool> agrees(Activity& activity, QString text) {
    // No is the default button, so that a hasty Enter does not agree.
    const Message question{
        std::move(text), "Aviso", Icon::Exclamation, {Button::Yes, Button::No}, Button::No};
    co_return co_await MessageWindow(activity, question) == Button::Yes;
}

} // namespace

Task<> QbeExcluiRegistros(Activity& activity, QueryRun run) {
    const QString label = run.table().label();
    // Comes first, so that the rights are checked before the user is asked anything.
    checkMayDelete(activity.store(), activity.session().user.number, run.table());
    if (!co_await agrees(activity,
                         "  Você está para excluir os registros selecionados.|  Deseja continuar ?"))
        co_return;
    const std::optional<std::vector<AnyRow>> rows = co_await QbeRelatorio(activity, run);
    if (!rows)
        co_return;
    const QString counted = QString{"(%1 registros de %2)"}.arg(rows->size()).arg(label);
    if (!co_await agrees(activity, "  Deseja excluir os registros selecionados.|  " + counted))
        co_return;

    // Whoever is logged in when the rows go is the one whose rights count: another may have logged in while
    // the questions and the preview waited.
    const int deleter = activity.session().user.number;
    const ProcessSpec process{.text = label, .title = "Excluindo registros", .quiet = true};
    // Captures by reference, which holds because this coroutine waits for the process to end.
    const Job job = [&](Store& store, Progress& progress) {
        deleteQueriedRows(store, deleter, run, *rows, progress);
    };
    co_await runProcess(activity, process, job);
}

} // namespace varenso
