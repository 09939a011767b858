/*
 * Turns rows into fixed-width bytes and back, and fits a row's values to its table. The functions
 * for whole records walk table.fields in order and call those for one field, so the order and
 * widths of the fields fix every offset. Numbers and dates pass through countOf() as whole counts
 * of their last place. Writing an image does not check ranges, so a row should go through
 * fitToTable() first.
 */
#include "store/image.h"

#include "base/code_page.h"
#include "base/error.h"

#include <QtEndian>

#include <bit>
#include <cmath>

namespace varenso {
namespace {

constexpr int negativeSign = 0xF;

[[noreturn]] void unreadable(const Field& field) {
    throw Error{Fault::DamagedFile, "Conteúdo inválido para o campo " + field.label()};
}

// Blanks that pad a String field cannot be told from blanks at the end of its text, so reading and
// fitting both drop them.
void dropTrailingBlanks(QString& text) {
    while (text.endsWith(u' '))
        text.chop(1);
}

// The low bytes come first, so cutting to the width drops only high ones: 300 in two bytes is 2C
// 01. A number too big for the width loses its top unnoticed.
QByteArray littleEndian(std::int64_t number, int width) {
    QByteArray bytes{sizeof number, Qt::Uninitialized};
    qToLittleEndian(number, bytes.data());
    return bytes.first(width);
}

// Widens to eight bytes, repeating the sign: FE FF is -2 when signed and 65534 otherwise. There
// must be one to eight bytes.
std::int64_t fromLittleEndian(QByteArrayView bytes, bool isSigned) {
    std::array<char, sizeof(std::int64_t)> wide{};
    wide.fill(isSigned && (bytes.back() & 0x80) ? '\xFF' : '\0');
    std::ranges::copy(bytes, wide.begin());
    return qFromLittleEndian<std::int64_t>(wide.data());
}

// With a length of 5, -1234 becomes the hex text f01234 and so the bytes F0 12 34. The length must
// be odd for the sign and digits to fill whole bytes.
QByteArray packed(std::int64_t scaled, const FieldType& type) {
    const QByteArray digits = QByteArray::number(std::abs(scaled)).rightJustified(type.length(), '0');
    return QByteArray::fromHex(QByteArray::number(scaled < 0 ? negativeSign : 0, 16) + digits);
}

std::int64_t fromPacked(QByteArrayView bytes, const Field& field) {
    const QByteArray halves = bytes.toByteArray().toHex();
    bool allDigits = false;
    // The half-bytes are read as decimal text, so one from A to F among the digits makes the
    // conversion fail.
    const std::int64_t scaled = halves.sliced(1).toLongLong(&allDigits);
    if (!allDigits)
        unreadable(field);
    return halves.front() == '0' ? scaled : -scaled;
}

double lastPlacesInOne(const FieldType& type) {
    return std::pow(10.0, type.places);
}

/// A number or date as a count of its last place.
std::int64_t countOf(const Field& field, const Row& row) {
    if (const auto* number = std::get_if<int Row::*>(&field.member))
        return row.**number;
    if (const auto* date = std::get_if<Date Row::*>(&field.member))
        return (row.**date).number();
    return (row.*std::get<Decimal Row::*>(field.member)).scaled(field.type.places);
}

void fitNumber(const Table& table, const Field& field, Row& row) {
    const FieldType& type = field.type;
    const std::int64_t count = countOf(field, row);
    if (count < type.least || count > type.most) {
        const auto shown = [&](std::int64_t limit) {
            return Decimal::fromScaled(limit, type.places).toString().replace(u'.', u',');
        };
        throw Error{Fault::OutOfRange, "Valor fora dos limites de " + table.labelOf(field)}.as(
            10, table.labelOf(field), shown(type.least) + " e " + shown(type.most));
    }
    // A Decimal may hold more places than the field, so the rounded count is written back: with
    // two places, 1.237 becomes 1.24.
    if (const auto* decimal = std::get_if<Decimal Row::*>(&field.member))
        row.** decimal = Decimal::fromScaled(count, type.places);
}

void fitText(const Table& table, const Field& field, QString& text) {
    // The cut comes first because it can leave a blank at the end: "AB CD" cut to 3 is "AB ",
    // stored as "AB". Characters beyond the cut are not checked for encoding.
    text.truncate(field.type.length());
    dropTrailingBlanks(text);
    if (!cp1252::canEncode(text))
        throw Error{Fault::OutOfRange, "Caractere não aceito em " + table.labelOf(field)};
}

} // namespace

int imageSize(const Table& table) {
    int size = 0;
    for (const Field* field : table.fields)
        size += field->type.isInImage() ? field->type.width : 0;
    return size;
}

// A name that is not in the table gives the size of the whole image.
int imageOffset(const Table& table, const Field& field) {
    int offset = 0;
    for (const Field* earlier : table.fields) {
        if (earlier->name == field.name)
            break;
        offset += earlier->type.isInImage() ? earlier->type.width : 0;
    }
    return offset;
}

QByteArray imageOf(const Table& table, const Row& row) {
    QByteArray image;
    for (const Field* field : table.fields)
        if (field->type.isInImage())
            image += imageOf(*field, row);
    return image;
}

void readImage(const Table& table, QByteArrayView image, Row& row) {
    // Checked first, so that the slices below stay inside the image. Extra bytes are ignored. If a
    // later field is unreadable, the fields before it have already been set.
    if (image.size() < imageSize(table))
        throw Error{Fault::DamagedFile, "Registro incompleto de " + table.label()};
    for (const Field* field : table.fields) {
        if (field->type.isInImage()) {
            readImage(*field, image.first(field->type.width), row);
            image = image.sliced(field->type.width);
        }
    }
}

QByteArray imageOf(const Field& field, const Row& row) {
    const FieldType& type = field.type;
    const auto text = [&] { return cp1252::encode(std::get<QString>(field.get(row)).left(type.length())); };
    switch (type.kind) {
    case FieldType::Integer:
    case FieldType::Day: return littleEndian(countOf(field, row), type.width);
    // The remainder keeps the digits within the field and the sign as it was: if `most` is 99999,
    // -123456 is written as -23456.
    case FieldType::Packed: return packed(countOf(field, row) % (type.most + 1), type);
    case FieldType::Real: {
        const double real = static_cast<double>(countOf(field, row)) / lastPlacesInOne(type);
        return littleEndian(std::bit_cast<std::int64_t>(real), type.width);
    }
    case FieldType::String: return text().leftJustified(type.width, ' ');
    case FieldType::CString: return text().leftJustified(type.width, '\0');
    case FieldType::Memo: return text();
    case FieldType::Binary: return std::get<QByteArray>(field.get(row));
    }
    Q_UNREACHABLE();
}

void readImage(const Field& field, QByteArrayView bytes, Row& row) {
    const FieldType& type = field.type;
    const bool isNumber = !type.isText() && type.isInImage();
    // Texts may be shorter than their field, but a number must have its exact width.
    if (bytes.size() > type.width || (isNumber && bytes.size() != type.width))
        unreadable(field);

    switch (type.kind) {
    case FieldType::Integer:
    case FieldType::Day: {
        const std::int64_t number = fromLittleEndian(bytes, type.least < 0);
        // Four unsigned bytes reach 4,294,967,295, more than an int holds.
        if (number > types::maxInt)
            unreadable(field);
        const int whole = static_cast<int>(number);
        return field.set(row, type.kind == FieldType::Day ? Value{Date::fromNumber(whole)} : Value{whole});
    }
    case FieldType::Packed: return field.set(row, Decimal::fromScaled(fromPacked(bytes, field), type.places));
    case FieldType::Real: {
        const double scaled = std::bit_cast<double>(fromLittleEndian(bytes, true)) * lastPlacesInOne(type);
        // Written as a negation so that NaN, which fails every such comparison, is refused too.
        if (!(std::abs(scaled) <= static_cast<double>(type.most)))
            unreadable(field);
        // Rounding is needed because doubles are inexact: 0.29 * 100 falls just below 29, and
        // truncating would give 28.
        return field.set(row, Decimal::fromScaled(std::llround(scaled), type.places));
    }
    case FieldType::CString: bytes = {bytes.begin(), std::ranges::find(bytes, '\0')}; [[fallthrough]];
    case FieldType::String:
    case FieldType::Memo: {
        QString text = cp1252::decode(bytes);
        dropTrailingBlanks(text);
        return field.set(row, text);
    }
    case FieldType::Binary: return field.set(row, bytes.toByteArray());
    }
}

void fitToTable(const Table& table, Row& row) {
    for (const Field* field : table.fields) {
        if (const auto* text = std::get_if<QString Row::*>(&field->member)) {
            fitText(table, *field, row.**text);
        } else if (const auto* bytes = std::get_if<QByteArray Row::*>(&field->member)) {
            if ((row.**bytes).size() > field->type.width)
                throw Error{Fault::OutOfRange, "Conteúdo grande demais para " + table.labelOf(*field)};
        } else {
            fitNumber(table, *field, row);
        }
    }
}

} // namespace varenso
