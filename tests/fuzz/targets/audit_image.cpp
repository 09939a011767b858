// A row of the audit trail, as its history and its inspection show it and as a recovery reads it: the first
// byte chooses the register, whether the image is compressed, and whether the row is about the whole record
// or one field.

#include "audit/rules/audit_row.h"
#include "audit/rules/field_rows.h"
#include "audit/rules/inspect_record.h"
#include "base/error.h"
#include "fuzz/target.h"

VARENSO_FUZZ_TARGET(audit_image) {
    using namespace varenso;
    static const char* const registers[] = {"IMOVEIS", "LOCADOR", "LOCATARIO"};
    static const char* const types[] = {"BYTE", "SHORT",   "USHORT",  "LONG",    "ULONG",
                                        "REAL", "SREAL",   "BFLOAT4", "BFLOAT8", "DATE",
                                        "TIME", "DECIMAL", "STRING",  "CSTRING"};
    const int choice = fuzz::choose(input, 12);
    AuditRow row;
    row.filename = registers[choice % 3];
    row.compressionflag = choice / 3 % 2;
    if (choice / 6 == 0) {
        row.storedrecord = input.toByteArray();
        try {
            const AnyRow record = auditedRecord(row);
            const Table& table = *AuditTableSwitch(row.filename);
            InspectRecord(table, *table.newRow(), *record);
        } catch (const Error&) {
            // A damaged row, as the history says.
        }
        return;
    }
    // One field: its type; its name, ended by a NUL; its length, places and element; the size of the old
    // value and the old value; and then the new value.
    row.fieldordinalpos = 1;
    row.fieldtype = types[fuzz::choose(input, std::size(types))];
    const qsizetype nameEnd = input.indexOf('\0');
    row.fieldname = QString::fromLatin1(input.first(nameEnd < 0 ? input.size() : nameEnd));
    input = input.sliced(nameEnd < 0 ? input.size() : nameEnd + 1);
    row.declength = fuzz::choose(input, 256);
    row.decplaces = fuzz::choose(input, 256);
    row.fieldcardinalpos = fuzz::choose(input, 256) - 1;
    const int oldSize = std::min<qsizetype>(fuzz::choose(input, 256), input.size());
    row.oldvalue = input.first(oldSize).toByteArray();
    row.newvalue = input.sliced(oldSize).toByteArray();
    fieldValueText(row, row.oldvalue);
    fieldValueText(row, row.newvalue);
    storedValue(row, row.oldvalue);
}
