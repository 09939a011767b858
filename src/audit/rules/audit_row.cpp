/*
 * Turns a record of an audited register into an audit row and back. On the way in, the record's
 * fixed image and its memos are compressed into separate columns, beside the table's label and the
 * key text. On the way out, the label picks the table, the columns are unpacked, and the images
 * are read into a fresh row. Both directions pair memos with columns by the same rule, so they
 * must change together, and stored rows depend on it.
 */
#include "audit/rules/audit_row.h"

#include "base/error.h"
#include "base/text.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "store/image.h"

#include <zlib.h>

namespace varenso {
namespace {

// An audited table with the integer field whose value makes the key text of its audit rows.
struct Register {
    const Table* table;
    const Field* code;
};

// The tables that can be audited; lookup by label and the making of keys both go by this list.
// `FormatAuditKey` reads the code as an `int`, so a field of another type would throw there.
constexpr Register registers[] = {
    {&IMO::table, &IMO::codigoimov}, {&LOCD::table, &LOCD::codigoloca}, {&LOCT::table, &LOCT::cliente}};

using ImageColumn = Column<AuditRow, QByteArray>;
// The position decides which memo a column holds: the first memo among a table's fields goes to
// `memofield1`, the second to `memofield2`. Reordering either side would make stored rows read
// back into the wrong memos.
constexpr std::array memoColumns{&AUD::memofield1, &AUD::memofield2, &AUD::memofield3, &AUD::memofield4,
                                 &AUD::memofield5};

/// Each memo of the table, with the column that holds its image.
std::vector<std::pair<const Field*, const ImageColumn*>> memosOf(const Table& table) {
    std::vector<std::pair<const Field*, const ImageColumn*>> memos;
    // The number of memos found so far is the index of the next column, so other fields in between
    // do not count. `at` throws if a table has more memos than there are columns.
    for (const Field* field : table.fields)
        if (field->type.kind == FieldType::Memo)
            memos.emplace_back(field, memoColumns.at(memos.size()));
    return memos;
}

[[noreturn]] void damaged(const AuditRow& row) {
    throw Error{Fault::DamagedFile,
                QString{"O registro de auditoria %1 está danificado"}.arg(row.internalnumber)};
}

const Bytef* bytesOf(const QByteArray& bytes) {
    return reinterpret_cast<const Bytef*>(bytes.constData());
}

QByteArray deflated(const QByteArray& image) {
    // `compressBound` gives the worst case, so the buffer is large enough even for an image that
    // does not shrink. `compress2` then sets `size` to the length really used, and the rest is cut
    // off.
    uLongf size = compressBound(image.size());
    QByteArray stream{static_cast<qsizetype>(size), Qt::Uninitialized};
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, bytesOf(image), image.size(),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw Error{Fault::System, "Não foi possível compactar o registro"};
    return stream.first(static_cast<qsizetype>(size));
}

// Gives a column's bytes unpacked, or as they stand when the row is not marked as compressed.
QByteArray inflated(const AuditRow& row, const ImageColumn& column) {
    const QByteArray& stored = column.of(row);
    if (row.compressionflag != 1)
        return stored;
    // The column's width is the most an image may unpack to. A stream that needs more makes
    // `uncompress` fail, and the row counts as damaged; a shorter one is cut to its real length
    // below.
    uLongf size = column.type.width;
    QByteArray image{column.type.width, Qt::Uninitialized};
    if (uncompress(reinterpret_cast<Bytef*>(image.data()), &size, bytesOf(stored), stored.size()) != Z_OK)
        damaged(row);
    return image.first(static_cast<qsizetype>(size));
}

} // namespace

const Table* AuditTableSwitch(QStringView name) {
    for (const Register& audited : registers)
        if (audited.table->label().compare(name, Qt::CaseInsensitive) == 0)
            return audited.table;
    return nullptr;
}

// Tables are compared by address, so `table` must be the register's own static object, not a copy.
QString FormatAuditKey(const Table& table, const Row& record) {
    for (const Register& audited : registers)
        if (audited.table == &table)
            return " " + zeroPadded(std::get<int>(audited.code->get(record)), 6);
    return {};
}

AuditRow auditRowOf(const Table& table, const Row& record) {
    AuditRow row;
    row.filename = table.label();
    row.searchkey = FormatAuditKey(table, record);
    row.compressionflag = 1;
    row.storedrecord = deflated(imageOf(table, record));
    // Memos are padded with blanks to the column's width, which may exceed the memo's own;
    // `auditedRecord` cuts them back.
    for (const auto& [memo, column] : memosOf(table))
        column->of(row) = deflated(imageOf(*memo, record).leftJustified(column->type.width, ' '));
    return row;
}

AnyRow auditedRecord(const AuditRow& row) {
    const Table* table = AuditTableSwitch(row.filename);
    if (!table || isAboutOneField(row))
        return nullptr;
    const QByteArray image = inflated(row, AUD::storedrecord);
    // A short image would leave fields without bytes to read from. A longer one is accepted.
    if (image.size() < imageSize(*table))
        damaged(row);

    const AnyRow record = table->newRow();
    readImage(*table, image, *record);
    for (const auto& [memo, column] : memosOf(*table))
        readImage(*memo, inflated(row, *column).left(memo->type.width), *record);
    return record;
}

} // namespace varenso
