/*
 * Reads audit rows that hold one field's old and new value as raw bytes. The bytes can become text
 * for display, chosen by the type name stored in the row, or a typed value of the register's
 * present field. Recovery uses the typed value: it finds the live record by the primary key kept
 * in the row and writes the old value back. Failures in recovery reach the caller as refusals with
 * a text for the operator.
 */
#include "audit/rules/field_rows.h"

#include "audit/rules/audit_row.h"
#include "audit/rules/recover_record.h"
#include "base/code_page.h"
#include "base/text.h"
#include "store/image.h"
#include "store/store.h"

#include <QtEndian>

#include <cmath>

namespace varenso {
namespace {

// In characters of the text shown; in hexadecimal, at three characters a byte, that is about 341
// bytes.
constexpr int longestText = 1024;
constexpr int mostDigits = 31;

using Bytes = const unsigned char*;

template <class Number>
QString numberText(Bytes bytes) {
    const auto number = qFromLittleEndian<Number>(bytes);
    // `digits10` is 6 for a float and 15 for a double, the digits sure to survive, so 0.1 does not
    // show rounding noise.
    if constexpr (std::is_floating_point_v<Number>)
        return QString::number(number, 'g', std::numeric_limits<Number>::digits10);
    else
        return QString::number(number);
}

/// A binary float with its exponent in the last byte, and its sign in place of the fraction's leading 1.
template <int Size>
QString binaryFloatText(Bytes bytes) {
    const int exponent = bytes[Size - 1];
    // An exponent byte of zero stands for the number zero, whatever the other bytes hold.
    if (exponent == 0)
        return "0";
    double fraction = 0;
    // Goes from the lowest byte to the highest, where the sign bit is replaced by the implied 1.
    // For the bytes 00 00 C0 81, the fraction is 0xC0 / 256 = 0.75 and the exponent 129 - 128 = 1;
    // the set top bit makes it -1.5.
    for (int i = 0; i < Size - 1; ++i)
        fraction = (fraction + (i == Size - 2 ? bytes[i] | 0x80 : bytes[i])) / 256;
    const double number = std::ldexp(bytes[Size - 2] & 0x80 ? -fraction : fraction, exponent - 128);
    return QString::number(number, 'g', Size == 4 ? 6 : 15);
}

// Bytes that form no real date give the text of an empty `Date`.
QString dateText(Bytes bytes) {
    return Date::exact(bytes[0], bytes[1], qFromLittleEndian<quint16>(bytes + 2)).value_or(Date{}).toString();
}

// The hour is in the last byte and the first is not shown: 00 1E 0F 0A reads 10:15:30.
QString timeText(Bytes bytes) {
    return QTime{bytes[3], bytes[2], bytes[1]}.toString("HH:mm:ss");
}

// A type with one fixed length. `text` reads its bytes without checking, so `fieldValueText`
// compares the length with `size` first.
struct FixedType {
    const char* name;
    int size;
    QString (*text)(Bytes);
};

constexpr FixedType fixedTypes[] = {
    {"BYTE", 1, numberText<quint8>},
    {"SHORT", 2, numberText<qint16>},
    {"USHORT", 2, numberText<quint16>},
    {"LONG", 4, numberText<qint32>},
    {"ULONG", 4, numberText<quint32>},
    {"REAL", 8, numberText<double>},
    {"SREAL", 4, numberText<float>},
    {"BFLOAT4", 4, binaryFloatText<4>},
    {"BFLOAT8", 8, binaryFloatText<8>},
    {"DATE", 4, dateText},
    {"TIME", 4, timeText},
};

QString hexadecimal(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper().left(longestText));
}

/// Worked out as text, because it may have more digits than a `Decimal` holds.
QString packedText(const AuditRow& row, const QByteArray& bytes) {
    // The first half-byte is the sign and each later one a decimal digit. Seven digits take 7 / 2
    // + 1 = 4 bytes; with two decimal places, 00 12 34 56 becomes 1234.56. Bytes that do not fit
    // the row's declared length and places are shown in hexadecimal.
    const QString halves = QString::fromLatin1(bytes.toHex());
    QString digits = halves.mid(1);
    if (row.declength > mostDigits || row.decplaces > row.declength ||
        bytes.size() != row.declength / 2 + 1 || !isDigits(digits))
        return hexadecimal(bytes);
    // The extra zero leaves a digit before the point when all the digits are decimals: 123 with
    // three places gives 0.123. The loop then strips zeros but keeps that one, so 5 with two
    // places gives 0.05.
    digits.prepend(u'0');
    while (digits.startsWith(u'0') && digits.size() > row.decplaces + 1)
        digits.remove(0, 1);
    if (row.decplaces > 0)
        digits.insert(digits.size() - row.decplaces, u'.');
    return halves.startsWith(u'0') ? digits : u'-' + digits;
}

[[noreturn]] void refuse(const QString& text) {
    throw Error::refusal(text, "Mensagem...");
}

[[noreturn]] void refuse(const char* doing, const AuditRow& row, Fault fault) {
    refuse(QString{"Erro %1 %2 arquivo...|Código do Erro: %3"}.arg(doing, row.filename,
                                                                   QString::number(static_cast<int>(fault))));
}

/// Null when the bytes are not as long as the key.
AnyRow keyOf(const AuditRow& row, const Table& table) {
    AnyRow key = table.newRow();
    QByteArrayView rest = row.pkvalue;
    int size = 0;
    for (const Field* field : table.primaryKey()->fields())
        size += field->type.width;
    // The widths are compared before any slicing, so the loop below cannot run past the end of the
    // stored key.
    if (size != rest.size())
        return nullptr;
    for (const Field* field : table.primaryKey()->fields()) {
        readImage(*field, rest.first(field->type.width), *key);
        rest = rest.sliced(field->type.width);
    }
    return key;
}

AnyRow keyIn(const AuditRow& row, const Table& table) {
    if (AnyRow key = keyOf(row, table))
        return key;
    refuse(row.pkname +
           " estrutura da chave primária foi alterada...|Operação de recuperação não e possível.");
}

// Finds the record as it is now, or refuses. A missing record and a store error end in the same
// message, told apart by the fault's number.
AnyRow liveRecordOf(Store& store, const AuditRow& row, const Table& table) {
    Fault fault = Fault::RowNotFound;
    try {
        if (AnyRow record = liveRecord(store, table, *keyIn(row, table)))
            return record;
    } catch (const Error& error) {
        // A refusal, such as the one from `keyIn`, already has its text for the operator and must
        // not be wrapped in another.
        if (error.fault() == Fault::Refused)
            throw;
        fault = error.fault();
    }
    refuse("localizado registro em", row, fault);
}

} // namespace

QString fieldValueText(const AuditRow& row, const QByteArray& bytes) {
    if (row.fieldtype == "DECIMAL")
        return packedText(row, bytes);
    for (const FixedType& type : fixedTypes)
        if (row.fieldtype == type.name)
            return bytes.size() == type.size ? type.text(reinterpret_cast<Bytes>(bytes.constData()))
                                             : hexadecimal(bytes);
    // A type name not matched above is taken as text, which ends at the first null byte.
    return clipped(cp1252::decode(bytes.left(longestText)).section(QChar::Null, 0, 0));
}

// Gives the bytes as a value of the field, or nothing when the table, the field or the position is
// unknown or the value does not fit.
std::optional<StoredValue> storedValue(const AuditRow& row, const QByteArray& bytes) {
    const Table* table = AuditTableSwitch(row.filename);
    const Field* field = table ? table->field(row.fieldname) : nullptr;
    // No register has an array, so there is no second element.
    if (!field || row.fieldcardinalpos < 0 || row.fieldcardinalpos > 1)
        return std::nullopt;
    const AnyRow record = table->newRow();
    try {
        // With no bytes stored, the field keeps the value it has in a new row.
        if (!bytes.isEmpty())
            readImage(*field, bytes, *record);
        fitToTable(*table, *record);
    } catch (const Error&) {
        return std::nullopt;
    }
    return StoredValue{field, field->get(*record)};
}

// Gives null for an unknown table or an unreadable key, where `keyIn` would refuse or let the
// error through.
AnyRow recordKeyIn(const AuditRow& row) {
    const Table* table = AuditTableSwitch(row.filename);
    try {
        return table ? keyOf(row, *table) : nullptr;
    } catch (const Error&) {
        return nullptr;
    }
}

void RecoverAuditedField(Store& store, const AuditRow& row) {
    // The old value is checked before the record is looked up, so a field that no longer exists is
    // refused without touching the store. Success also proves that the table is known, which the
    // dereference of `AuditTableSwitch` below relies on.
    const auto old = storedValue(row, row.oldvalue);
    if (!old)
        refuse(
            QString{"Campo %1 não foi localizado no arquivo %2|Operação de recuperação não é possível."}.arg(
                row.fieldname, row.filename));
    const AnyRow record = liveRecordOf(store, row, *AuditTableSwitch(row.filename));
    try {
        store.setField(*record, *old->field, old->value);
    } catch (const Error& error) {
        refuse("gravando registro em", row, error.fault());
    }
}

} // namespace varenso
