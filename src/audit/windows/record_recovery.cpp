/*
 * Puts audited data back into the registers, either a whole record or a single field. For a record
 * it decodes the row, checks the operator's rights, looks for a live record with the same key,
 * lets the operator choose how to recover, checks the rights again and only then writes. A field
 * needs no choice, so it is checked once and written. Failures of the lookup and of the writes are
 * caught and shown in a message.
 */
#include "audit/windows/record_recovery.h"

#include "audit/rules/audit_row.h"
#include "audit/rules/field_rows.h"
#include "audit/rules/recover_record.h"
#include "audit/windows/browse_audit.h"
#include "base/progress.h"
#include "services/access.h"
#include "ui/kit/message_window.h"

namespace varenso {
namespace {

Task<> notify(Activity& activity, QString title, QString text) {
    return tell(activity, std::move(text), std::move(title), Icon::Information);
}

// "Não" is the default button, and any answer but "Sim" counts as a refusal.
Task<bool> ask(Activity& activity, QString title, QString text) {
    const Message question{text, title, Icon::Exclamation, {Button::Yes, Button::No}, Button::No};
    co_return co_await MessageWindow(activity, question) == Button::Yes;
}

/// The last question: "Não" gives up.
Task<Recovery> confirmed(Activity& activity, Recovery recovery, QString title, QString text) {
    // The exception passes through `chooseRecovery` and `offerRecordRecovery`, neither of which
    // catches it, so giving up here ends the recovery before anything is written.
    if (!co_await ask(activity, title, text))
        throw Cancelled{};
    co_return recovery;
}

// Picks the way to recover, and each way ends in a last question. With no live record there is
// only `Add`. With one, "Sim" to replacing leads to `Replace`, while "Não" does not give up but
// goes on to offer `Renumber`.
Task<Recovery> chooseRecovery(Activity& activity, const Table& table, bool exists) {
    if (!exists)
        co_return co_await confirmed(activity, Recovery::Add, "Recuperar",
                                     "Você está prestes a recuperar este arquivo.|Tem certeza?");
    co_await notify(
        activity, "Erro de recuperação",
        QString{"Este registro já existe, portanto você não pode recuperá-lo %1 para o arquivo."}.arg(
            table.label()));
    if (co_await ask(
            activity, "Substituir?",
            "Você deseja apagar o registro existente para que possa recuperar o registro selecionado?"))
        co_return co_await confirmed(activity, Recovery::Replace, "Apagar e substituir",
                                     "Você está prestes a APAGAR o registro existente, para recuperar o "
                                     "registro selecionado no momento.|Tem certeza?");
    co_return co_await confirmed(activity, Recovery::Renumber, "Renumerar para recuperar",
                                 "Você deve lembrar de renumerar o registro armazenado e recuperá-lo com o "
                                 "novo número.|Deseja renumerá-lo?");
}

/// A recovery writes a register: besides the audit trail, whoever is logged in when it writes needs the right
/// to write the registers, which every other road to them asks for too. When not, he is told so.
Task<bool> mayRecover(Activity& activity) {
    if (!co_await admittedToTheAudit(activity))
        co_return false;
    // Both bits must be present, so the mask is compared with the whole of `registers`; a test for
    // non-zero would let in a user who has only one of them.
    constexpr unsigned registers = accessRight | Dados;
    if ((rightsOf(activity.store(), activity.session().user.number, mainArea) & registers) == registers)
        co_return true;
    co_await AccessRestricted(activity);
    co_return false;
}

QString codeOf(const Error& error) {
    return QString::number(static_cast<int>(error.fault()));
}

} // namespace

// A row that holds no record ends this silently, before any question about rights.
Task<> offerRecordRecovery(Activity& activity, AuditRow row) {
    const AnyRow record = auditedRecord(row);
    if (!record || !co_await mayRecover(activity))
        co_return;
    const Table& table = *AuditTableSwitch(row.filename);

    bool exists = false;
    // A failed lookup must stop here: `exists` would still be false, and the operator would be
    // offered `Add` without anyone knowing whether the record is there.
    if (const auto error =
            co_await failureOf([&] { exists = liveRecord(activity.store(), table, *record) != nullptr; }))
        co_return co_await notify(
            activity, "Open error",
            QString{"Error %1 %2 opening the file %3."}.arg(codeOf(*error), error->text(), table.label()));

    const Recovery recovery = co_await chooseRecovery(activity, table, exists);
    // Another operator may have logged in while the questions waited.
    if (!co_await mayRecover(activity))
        co_return;
    // The last two places are for a driver's own code and text, which the store folds into the error.
    if (const auto error =
            co_await failureOf([&] { RecoverAuditedRecord(activity.store(), table, *record, recovery); }))
        co_await notify(activity, "Operação rejeitada",
                        QString{"Error: %1-%2--"}.arg(codeOf(*error), error->text()));
    else
        co_await notify(
            activity, "Operação aceita",
            QString{"O registro foi recuperado com sucesso para %1 para o arquivo."}.arg(table.label()));
}

// No question stands between the check and the write, so unlike a record's recovery this needs no
// second check. The error brings its own title as well as its text.
Task<> recoverField(Activity& activity, AuditRow row) {
    if (!co_await mayRecover(activity))
        co_return;
    if (const auto error = co_await failureOf([&] { RecoverAuditedField(activity.store(), row); }))
        co_await tell(activity, error->text(), error->title(), Icon::Question);
    else
        co_await notify(activity, "Mensagem...", "Campo recuperado com sucesso...");
}

} // namespace varenso
