#pragma once

#include "base/value.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string_view>

// How a table is declared. Its row struct, its columns in the database, its keys, its record image and its
// run-time catalogue of fields all come from one declaration; see core/tables/ for examples.

namespace varenso {

struct Table;

/// The base of every row struct. Rows are plain values that remember where they were read.
struct Row {
    struct Origin {
        const Table* table = nullptr;
        /// Rises in the order of insertion and is never used twice.
        std::int64_t id = 0;
        /// A fingerprint of the values as read: an update is refused when the stored row no longer has it.
        std::uint64_t watch = 0;
    };

    bool isStored() const { return origin.id != 0; }

    Origin origin;
};

/// A row of a table that is only known at run time.
using AnyRow = std::shared_ptr<Row>;

struct FieldType {
    enum Kind { Integer, Day, Packed, Real, String, CString, Memo, Binary };

    Kind kind;
    /// Bytes in the record image; for memos and binary objects, which lie outside it, the most they hold.
    int width;
    int places = 0;
    /// The limits of a number, counted in its last place.
    std::int64_t least = 0;
    std::int64_t most = 0;

    constexpr bool isInImage() const { return kind != Memo && kind != Binary; }
    constexpr bool isText() const { return kind == String || kind == CString || kind == Memo; }
    /// How many characters a text holds, or how many digits a packed number.
    constexpr int length() const {
        return kind == CString ? width - 1 : kind == Packed ? 2 * width - 1 : width;
    }
};

/// The types of fields. Each names the C++ type of the row's member.
namespace types {

template <class T>
struct Holding : FieldType {
    using Member = T;
};

constexpr int maxInt = std::numeric_limits<int>::max();
constexpr int minInt = std::numeric_limits<int>::min();

inline constexpr Holding<int> Byte{{FieldType::Integer, 1, 0, 0, 255}};
inline constexpr Holding<int> Short{{FieldType::Integer, 2, 0, -32768, 32767}};
inline constexpr Holding<int> UShort{{FieldType::Integer, 2, 0, 0, 65535}};
inline constexpr Holding<int> Long{{FieldType::Integer, 4, 0, minInt, maxInt}};
inline constexpr Holding<int> ULong{{FieldType::Integer, 4, 0, 0, maxInt}};
/// A code of four bytes that other tables refer to with two.
inline constexpr Holding<int> Code{{FieldType::Integer, 4, 0, 0, 65535}};
inline constexpr Holding<Date> Day{{FieldType::Day, 4, 0, minInt, maxInt}};
inline constexpr Holding<Decimal> Real{{FieldType::Real, 8, 4, -999'999'999'999'999, 999'999'999'999'999}};
inline constexpr Holding<QByteArray> Blob{{FieldType::Binary, maxInt}};

constexpr Holding<Decimal> Packed(int digits, int places) {
    std::int64_t most = 0;
    for (int digit = 0; digit < digits; ++digit)
        most = most * 10 + 9;
    return {{FieldType::Packed, (digits + 1) / 2, places, -most, most}};
}
inline constexpr Holding<Decimal> Money = Packed(11, 2);

constexpr Holding<QString> String(int width) {
    return {{FieldType::String, width}};
}
constexpr Holding<QString> CString(int width) {
    return {{FieldType::CString, width}};
}
constexpr Holding<QString> Memo(int size) {
    return {{FieldType::Memo, size}};
}
constexpr Holding<QByteArray> BinaryMemo(int size) {
    return {{FieldType::Binary, size}};
}

} // namespace types

/// One entry of a table's catalogue of fields.
struct Field {
    std::string_view name;
    FieldType type;
    std::variant<int Row::*, Decimal Row::*, Date Row::*, QString Row::*, QByteArray Row::*> member;

    /// The name in capitals, without the table's prefix.
    QString label() const;
    Value blank() const;
    Value get(const Row& row) const;
    /// `value` must be of the member's type.
    void set(Row& row, Value value) const;
    bool isEqual(const Row& a, const Row& b) const;
};

/// A field that knows its row struct and its type at compile time: `IMO::codigoimov`.
template <class R, class T>
struct Column : Field {
    constexpr Column(std::string_view name, FieldType type, T R::* member)
        : Field{name, type, static_cast<T Row::*>(member)}, pointer{member} {}

    T& of(R& row) const { return row.*pointer; }
    const T& of(const R& row) const { return row.*pointer; }

    T R::* pointer;
};

/// An ascending order over some fields. Rows with equal values follow in the order of insertion.
struct Key {
    enum Flag : unsigned {
        Duplicates = 0,
        Unique = 1,
        Primary = 2 | Unique,
        /// Rows whose key fields are all blank are left out.
        Optional = 4,
        CaseSensitive = 8,
    };

    constexpr bool is(Flag flag) const { return (flags & flag) == flag; }
    constexpr std::span<const Field* const> fields() const { return {parts.data(), partCount}; }

    std::string_view name;
    unsigned flags = Duplicates;
    std::array<const Field*, 5> parts{};
    std::size_t partCount = 0;
    /// What the duplicate-key warning calls it.
    std::string_view description;
    /// Rows with this text in this field may repeat a unique key.
    const Field* exemptField = nullptr;
    std::string_view exemptText;
};

template <class R, class... Ts>
struct KeyOf : Key {
    constexpr KeyOf(std::string_view name, unsigned flags, const Column<R, Ts>&... columns)
        : Key{name, flags, {&columns...}, sizeof...(columns)} {}

    constexpr KeyOf describedAs(std::string_view text) const {
        KeyOf key = *this;
        key.description = text;
        return key;
    }

    constexpr KeyOf exceptWhen(const Column<R, QString>& column, std::string_view text) const {
        KeyOf key = *this;
        key.exemptField = &column;
        key.exemptText = text;
        return key;
    }
};

struct Table {
    struct Names {
        /// What code and warnings call the table: "LOCATARIO".
        std::string_view label;
        std::string_view prefix;
        /// Its name in the database, and in messages about files: "LOCATARI".
        std::string_view file;
    };

    QString label() const;
    QString fileName() const;
    /// With the prefix: "IMO:CODIGOIMOV", "IMO:CHAVE_01".
    QString labelOf(const Field& field) const;
    QString labelOf(const Key& key) const;

    /// By name, with or without the prefix, in any case; null when there is none.
    const Field* field(QStringView name) const;
    const Key* primaryKey() const;
    /// Whether two rows hold the same values, memos included.
    bool isEqual(const Row& a, const Row& b) const;

    Names names;
    /// In the order of the record image, then memos and binary objects.
    std::span<const Field* const> fields;
    std::span<const Key* const> keys;

    AnyRow (*newRow)();
    AnyRow (*copyOf)(const Row& row);
    void (*assign)(Row& to, const Row& from);
};

template <class R>
struct TableOf : Table {
    constexpr TableOf(Names names, std::span<const Field* const> fields,
                      std::span<const Key* const> keys = {})
        : Table{names,
                fields,
                keys,
                []() -> AnyRow { return std::make_shared<R>(); },
                [](const Row& row) -> AnyRow { return std::make_shared<R>(static_cast<const R&>(row)); },
                [](Row& to, const Row& from) { static_cast<R&>(to) = static_cast<const R&>(from); }} {}
};

} // namespace varenso

#define VARENSO_MEMBER(name, type) decltype(::varenso::types::type)::Member name{};
#define VARENSO_COLUMN(name, type) \
    inline constexpr Column name{#name, ::varenso::types::type, &RowType::name};
#define VARENSO_ADDRESS(name, type) &name,

/// From a list of FIELD(name, type), declares the row struct and, in the namespace of the table's prefix, a
/// column for each field and the catalogue `fields`. That namespace must then define the keys and `table`.
#define VARENSO_ROW(Struct, Prefix, FIELDS)                             \
    struct Struct;                                                      \
    namespace Prefix {                                                  \
    using RowType = Struct;                                             \
    extern const TableOf<Struct> table;                                 \
    }                                                                   \
    struct Struct : Row {                                               \
        static const TableOf<Struct>& table() {                         \
            return Prefix::table;                                       \
        }                                                               \
        FIELDS(VARENSO_MEMBER)                                          \
    };                                                                  \
    namespace Prefix {                                                  \
    FIELDS(VARENSO_COLUMN)                                              \
    inline constexpr const Field* fields[] = {FIELDS(VARENSO_ADDRESS)}; \
    }
