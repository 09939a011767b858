#pragma once

#include "audit/rules/history.h"

// The keys with which a window that shows properties, landlords or tenants opens their history.

namespace varenso {

class RecordForm;
class Window;

/// The records that a window shows at the moment: `[&] { return AuditKeys{locatario, imovel}; }`.
using AuditKeys = std::vector<AuditKey>;
using ShownRecords = std::function<AuditKeys()>;

/// Ctrl+Shift+R opens the history of each record, one after the other.
void offerRecordHistory(Window& window, ShownRecords records);

/// Ctrl+Shift+A opens the history of the field that the focused control is named after ("?IMO:CEP"), when
/// that is a field of one of the records. An older value of that very record can be taken back into the
/// control, unsaved; the landlord's other tenants are listed beside it, but their values are not offered.
void offerFieldHistory(Window& window, ShownRecords records);

/// Both keys, for the form's own row.
void offerHistory(RecordForm& form);

} // namespace varenso
