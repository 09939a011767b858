/*
 * Shows what one field of one record has held over time, and lets the operator take an old value
 * back. The browse lists the history of the key's record, narrowed to rows about the whole record
 * or about this field, and each row's value is worked out as it is displayed. Taking a value only
 * stores it in a local and closes the window; writing it anywhere is left to the caller.
 */
#include "audit/windows/browse_audit_field.h"

#include "audit/rules/inspect_record.h"
#include "audit/windows/browse_audit.h"
#include "ui/kit/browse.h"

namespace varenso {
namespace {

/// A damaged row must not hide the others. Taking its value says what is wrong.
QString textIn(const AuditRow& row, const Table& table, const Field& field) {
    // A row that holds no value for the field shows blank, which is different from one that cannot
    // be read and shows the text below.
    try {
        const auto value = valueIn(row, field);
        return value ? inspectedText(table, field, *value) : QString{};
    } catch (const Error&) {
        return "(registro danificado)";
    }
}

} // namespace

// `field` is held by reference while the window waits, so the caller must keep it alive until the
// task ends. The result is empty when the operator closes the window without taking a value.
Task<std::optional<Value>> BrowseAUDITField(Activity& activity, AuditKey key, const Field& field,
                                            bool canTake) {
    const Table& table = *key.table;
    std::optional<Value> taken;
    Browse<AuditRow> browse{activity,
                            {.procedure = "BrowseAUDITField",
                             .title = "Tela de Inspeção de Campos",
                             .number = 5,
                             .guarded = true,
                             .area = auditArea}};
    browse.registerRight = 0;
    browse.neverSelects();
    browse.display("ID do Registro:", [&] { return key.text.toInt(); }, "@n-14").named("?LOC:RECORDID");
    browse.display("Nome do Arquivo:", [&] { return table.label(); }, "@s20").named("?LOC:FILENAME");
    browse.sameLine().display("Nome do Campo:", [&] { return table.labelOf(field); }).named("?LOC:FIELDNAME");

    auto& list = browse.mainList(nullptr, "List1");
    list.column("Audit #", AUD::internalnumber, "@n-14").column("Op.", AUD::operation);
    list.column("Valor do Campo", [&](const AuditRow& row) { return textIn(row, table, field); }, "@s250");
    list.column("Data", AUD::date, "@d06b")
        .column("Hora", AUD::time, "@t4")
        .column("Usuário", AUD::user, "@n6");
    list.column("Estação", AUD::station, "@s20").column("Procedure", AUD::procedurename);
    // Rows about one of the record's other fields say nothing of this one.
    const auto told = AUD::fieldordinalpos == 0 || AUD::fieldname == table.labelOf(field);
    list.order({}, [&] { return historyOf(browse.store(), key).where(told); }).setRowColour(0x80FFFF);
    list.setWidth(130);

    // When the row has no value for the field, `taken` stays empty and the window stays open.
    const auto take = [&] {
        taken = valueIn(list.current(), field);
        if (taken)
            browse.finish();
    };
    // The test for an empty list comes before `current()` is read. Rows of another record can be
    // listed, but their values cannot be taken.
    browse.command({"Recuperar", "edit-undo", "Põe este valor de volta no campo"}, take)
        .enabledWhen([&] { return canTake && !list.isEmpty() && isAboutRecord(list.current(), key); })
        .named("?RecButton");
    co_await browse.run();
    co_return taken;
}

} // namespace varenso
