/*
 * Connects the history windows to key presses in windows that show audited records. The callback
 * that lists the records is asked again at each key press, so the history opened is that of the
 * records shown at that moment. The field key finds its field through the name of the focused
 * control and can put a chosen value back into it.
 */
#include "audit/windows/audit_keys.h"

#include "audit/windows/browse_audit.h"
#include "audit/windows/browse_audit_field.h"
#include "ui/kit/form.h"

namespace varenso {
namespace {

void bind(Window& window, Qt::Key letter, const Action& action, const Predicate& applies) {
    window.onKey(Qt::CTRL | Qt::SHIFT | letter, [&window, action] { window.perform(action); }, applies);
}

// Holds its own copy of the key, because the list that `records()` returns is gone after the
// search.
struct ShownField {
    Control* control;
    AuditKey key;
    const Field* field;
};

std::optional<ShownField> focusedField(const Window& window, const ShownRecords& records) {
    Control* control = window.focusedControl();
    if (!control)
        return std::nullopt;
    // The first record with a matching label wins, so the order of the records matters if two are
    // of the same table.
    for (const AuditKey& key : records())
        for (const Field* field : key.table->fields)
            if (control->name().compare(u'?' + key.table->labelOf(*field), Qt::CaseInsensitive) == 0)
                return ShownField{control, key, field};
    return std::nullopt;
}

// Display controls and forms opened for viewing can show a history but take no value from it.
bool takesValues(const Control& control) {
    const auto* form = dynamic_cast<const RecordForm*>(&control.window());
    return !dynamic_cast<const Display*>(&control) && !(form && form->request() == Request::View);
}

} // namespace

void offerRecordHistory(Window& window, ShownRecords records) {
    const auto open = [&window, records = std::move(records)]() -> Task<> {
        // Once for all the records, when the trail is closed to the operator.
        if (!co_await admittedToTheAudit(window.activity()))
            co_return;
        for (const AuditKey& key : records())
            co_await BrowseAuditRecord(window.activity(), key);
    };
    bind(window, Qt::Key_R, open, [&window] { return !window.isEditingRow(); });
}

void offerFieldHistory(Window& window, ShownRecords records) {
    const auto open = [&window, records]() -> Task<> {
        const auto shown = focusedField(window, records);
        if (!shown)
            co_return;
        const bool canTake = takesValues(*shown->control);
        if (const auto value =
                co_await BrowseAUDITField(window.activity(), shown->key, *shown->field, canTake))
            shown->control->setValue(*value);
    };
    // It applies only on such a control, so that another call can serve the fields of other records.
    bind(window, Qt::Key_A, open, [&window, records] { return focusedField(window, records).has_value(); });
}

void offerHistory(RecordForm& form) {
    // Evaluated at each key press, so the key follows the form's row as it stands then.
    const ShownRecords row = [&form] { return AuditKeys{{form.table(), form.anyRow()}}; };
    offerRecordHistory(form, row);
    offerFieldHistory(form, row);
}

} // namespace varenso
