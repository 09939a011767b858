/*
 * Runs the upkeep of the audit trail: moving old rows to the history, and rebuilding the search
 * keys of either table. The purge asks for a cut date in a guarded window and then hands it to a
 * process with a progress display. The two rebuilds differ only in procedure name and table, and
 * share one routine that checks admission first.
 */
#include "audit/windows/clean_audit.h"

#include "audit/rules/clean_audit.h"
#include "audit/windows/browse_audit.h"
#include "ui/kit/process.h"
#include "ui/kit/window.h"

namespace varenso {
namespace {

// A type of its own, since the session finds a remembered value by its type.
struct LastCut {
    Date date;
};

// `trail` is kept by reference while the process runs, so it must be a table that outlives the
// call, as `AUD::table` and `AUDB::table` do.
Task<> reprocess(Activity& activity, QString procedure, const TableOf<AuditRow>& trail) {
    if (!co_await admittedToTheAudit(activity))
        co_return;
    co_await runProcess(
        activity, {.area = auditArea, .procedure = procedure, .remembersPosition = true, .themed = true},
        [&trail](Store& store, Progress& progress) { reprocessSearchKeys(store, trail, progress); });
}

} // namespace

Task<> RangCleanAudit(Activity& activity) {
    // This refers to the session's own copy, while the window edits `cut`. Cancelling therefore
    // leaves the remembered date as it was.
    Date& last = activity.session().remembered<LastCut>().date;
    Date cut = last;
    ParameterWindow window{activity,
                           {.procedure = "RangCleanAudit",
                            .title = "Exclusão do Arquivo Audit",
                            .guarded = true,
                            .area = auditArea},
                           {"OK", faces::yes.iconName, faces::yes.tip},
                           faces::cancel};
    window.entry("Exclui Até:", cut, "@d06b").named("?GLO:CutDate");
    window.note("Os itens até esta data passam para a Auditoria (Histórico).");
    if (!co_await window.accepted())
        co_return;
    // Stored before the process starts, so the next window offers this date even if the run does
    // not finish.
    last = cut;
    co_await runProcess(
        activity, {.area = auditArea, .procedure = "CleanAudit", .remembersPosition = true, .themed = true},
        CleanAudit, cut);
}

Task<> ReprocessExposedKey(Activity& activity) {
    return reprocess(activity, "ReprocessExposedKey", AUD::table);
}

Task<> ReprocessExposedKeyBck(Activity& activity) {
    return reprocess(activity, "ReprocessExposedKeyBck", AUDB::table);
}

} // namespace varenso
