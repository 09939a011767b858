/*
 * Describes the audit trail, the two tables that a purge uses beside it, the log of recoveries,
 * and the list of tables with their audit switch. One row type, AuditRow, serves AUD, AUDB and
 * AUDN, which share the fields and keys of AUD, so a row passes between them without conversion
 * and a change to the list changes the three tables together. AuditRecovery refers back to the
 * trail through internalnumber. Within each namespace the order matters: the row is declared
 * first, then the keys, then the array of their addresses, then the table.
 */
#pragma once

#include "store/schema.h"

namespace varenso {

// clang-format off
#define VARENSO_AUDIT(FIELD)                                                             \
    FIELD(internalnumber, Long)                                                          \
    FIELD(compressionflag, Byte)                                                         \
    FIELD(filename, String(20))                                                          \
    FIELD(fieldname, String(40))                                                         \
    FIELD(fieldtype, String(9))                                                          \
    FIELD(fieldordinalpos, Short)                                                        \
    FIELD(fieldcardinalpos, Long)                                                        \
    FIELD(pkname, String(40))                                                            \
    FIELD(declength, Byte)                                                               \
    FIELD(decplaces, Byte)                                                               \
    FIELD(fileversion, Short)                                                            \
    FIELD(date, Day)                                                                     \
    FIELD(time, Long)                     /* hundredths since midnight */                \
    FIELD(user, Short)                                                                   \
    FIELD(station, String(20))                                                           \
    FIELD(procedurename, String(14))                                                     \
    FIELD(operation, String(2))           /* "IN", "AL", "EX", or "LE" before an "AL" */ \
    FIELD(searchkey, String(20))                                                         \
    FIELD(storedrecord, BinaryMemo(4000))                                                \
    FIELD(memofield1, BinaryMemo(8000))                                                  \
    FIELD(memofield2, BinaryMemo(8000))                                                  \
    FIELD(memofield3, BinaryMemo(8000))                                                  \
    FIELD(memofield4, BinaryMemo(8000))                                                  \
    FIELD(memofield5, BinaryMemo(8000))                                                  \
    FIELD(blob1, Blob)                                                                   \
    FIELD(oldvalue, Blob)                                                                \
    FIELD(newvalue, Blob)                                                                \
    FIELD(pkvalue, Blob)
// clang-format on

/// One audited change of a property, landlord or tenant.
VARENSO_ROW(AuditRow, AUD, VARENSO_AUDIT)

namespace AUD {
// The number identifies one audit row. Several keys below end in it, which gives rows with the
// same leading value a fixed order.
inline constexpr KeyOf byintnumber("BYINTNUMBER", Key::Primary, internalnumber);
// Serves the history of one table: rows of a filename stand together, ordered by date and then by
// time. Duplicates are needed because two changes to the same table can fall within the same
// hundredth of a second.
inline constexpr KeyOf byfilenamedatetime("BYFILENAMEDATETIME", Key::Duplicates | Key::CaseSensitive,
                                          filename, date, time);
// Date has to come before time, since time starts again at zero each midnight. A change at
// 14:30:00 stores 52,200 seconds times 100, or 5,220,000, and one a second and a half later stores
// 5,220,150, so the two sort correctly within their day.
inline constexpr KeyOf bydatetime("BYDATETIME", Key::Duplicates, date, time);
// Duplicates is declared, yet two rows cannot tie on the whole key, because its last part is the
// primary number. The user alone does repeat.
inline constexpr KeyOf byuser("BYUSER", Key::Duplicates, user, internalnumber);
// Groups the rows by the two-letter operation. The "LE" row of a change therefore stands apart
// from its "AL" row here; the number or the date has to bring them together.
inline constexpr KeyOf byoperation("BYOPERATION", Key::Duplicates | Key::CaseSensitive, operation,
                                   internalnumber);
inline constexpr KeyOf bystation("BYSTATION", Key::Duplicates | Key::CaseSensitive, station, internalnumber);
inline constexpr KeyOf byprocedure("BYPROCEDURE", Key::Duplicates | Key::CaseSensitive, procedurename,
                                   internalnumber);
// The filename follows the search key because the same text can occur in different tables: rows
// for "15" in one table stay apart from rows for "15" in another.
inline constexpr KeyOf bysearchkey("BYSEARCHKEY", Key::Duplicates | Key::CaseSensitive, searchkey, filename,
                                   internalnumber);
// A key counts for the table through this array, so a new KeyOf has to be added here as well. Each
// KeyOf has its own type, deduced from its fields, and the array holds them through pointers to
// their common type Key.
inline constexpr const Key* keys[] = {&byintnumber, &byfilenamedatetime, &bydatetime,  &byuser,
                                      &byoperation, &bystation,          &byprocedure, &bysearchkey};
inline constexpr TableOf<AuditRow> table{{"Audit", "AUD", "Audit"}, fields, keys};
} // namespace AUD

/// The rows that a purge has moved out of the audit trail.
namespace AUDB {
// The fields and keys need the AUD prefix because no row is declared for this namespace.
// BYINTNUMBER is primary here too, so a moved row keeps its number and that number can stand in
// this table once.
inline constexpr TableOf<AuditRow> table{{"AuditBck", "AUDB", "AuditBck"}, AUD::fields, AUD::keys};
}

/// The work copy of a purge.
namespace AUDN {
// Shares the eight keys of the trail, so the work copy has the same orders and the same uniqueness
// rule as the table it is made from.
inline constexpr TableOf<AuditRow> table{{"AuditNew", "AUDN", "auditnew"}, AUD::fields, AUD::keys};
}

// clang-format off
#define VARENSO_AUDITREC(FIELD) \
    FIELD(id, Long)             \
    FIELD(internalnumber, Long) \
    FIELD(user, Short)          \
    FIELD(date, Day)            \
    FIELD(time, Long)           \
    FIELD(forced, Byte)         \
    FIELD(renumbered, Byte)
// clang-format on

/// A recovery made from an audit row.
VARENSO_ROW(AuditRecovery, AUDREC, VARENSO_AUDITREC)

namespace AUDREC {
inline constexpr KeyOf byid("BYID", Key::Primary | Key::Optional, id);
// Unlike in AUD, the number may repeat here: one audit row can be recovered more than once, and
// each recovery has its own id. The name internalnumber means the field of AuditRecovery, not the
// one in AUD.
inline constexpr KeyOf byintnumber("BYINTNUMBER", Key::Duplicates | Key::Optional, internalnumber);
inline constexpr const Key* keys[] = {&byid, &byintnumber};
// The third string is shorter than the first, "AudRec" against "AuditRec". They are separate
// names, so a change to one does not carry over to the other.
inline constexpr TableOf<AuditRecovery> table{{"AuditRec", "AUDREC", "AudRec"}, fields, keys};
} // namespace AUDREC

/// Declared for old data folders; nothing opens it.
namespace AUDBREC {
inline constexpr TableOf<AuditRecovery> table{
    {"AuditRecBck", "AUDBREC", "AudRecBck"}, AUDREC::fields, AUDREC::keys};
}

// clang-format off
#define VARENSO_RUNTIMEF(FIELD) \
    FIELD(id, Long)             \
    FIELD(filename, String(20)) \
    FIELD(audit, Byte)
// clang-format on

/// A table and its audit switch. Emptied at every start.
VARENSO_ROW(RunTimeFile, RTF_, VARENSO_RUNTIMEF)

namespace RTF_ {
inline constexpr KeyOf pk_id("PK_ID", Key::Primary, id);
// Duplicates are allowed, so the key itself does not hold a table to one row. Code that fills the
// list has to add each filename once if a lookup by name is to have one answer.
inline constexpr KeyOf by_filename("BY_FILENAME", Key::Duplicates, filename);
inline constexpr const Key* keys[] = {&pk_id, &by_filename};
inline constexpr TableOf<RunTimeFile> table{{"RunTimeF", "RTF_", "RunTimeF"}, fields, keys};
} // namespace RTF_

} // namespace varenso
