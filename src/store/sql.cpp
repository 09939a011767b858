/*
 * Writes the SQL for a table from its declaration alone, always in the same words for the same
 * declaration. That matters beyond running it: `Store::check` compares the texts of `layout` and
 * `createIndexes` with what the database has kept. Any change of wording here, even a space, makes
 * existing tables count as having another layout or damaged keys.
 */
#include "store/sql.h"

namespace varenso::sql {
namespace {

std::string join(std::span<const Field* const> fields, std::string_view separator, const auto& describe) {
    std::string text;
    for (const Field* field : fields) {
        if (!text.empty())
            text += separator;
        text += describe(*field);
    }
    return text;
}

std::string names(std::span<const Field* const> fields, const char* suffix = "") {
    return join(fields, ", ", [&](const Field& field) { return identifier(field.name) + suffix; });
}

/// Decimals are stored as whole numbers of their last place.
std::string columnType(const FieldType& type) {
    // SQLite keeps the declared lengths but does not enforce them; they serve to tell layouts
    // apart. `Money`, with 11 digits in 6 bytes, becomes SCALED INT(11, 2), and a `CString` of
    // width 31 becomes VARCHAR(30). The word INT gives a column integer affinity.
    const std::string length = std::to_string(type.length());
    const std::string places = std::to_string(type.places);
    switch (type.kind) {
    case FieldType::Integer: return (type.least < 0 ? "INT(" : "UNSIGNED INT(") + length + ")";
    case FieldType::Day: return "DAY INT";
    case FieldType::Packed:
    case FieldType::Real: return "SCALED INT(" + length + ", " + places + ")";
    case FieldType::String: return "CHAR(" + length + ") COLLATE VARENSO";
    case FieldType::CString: return "VARCHAR(" + length + ") COLLATE VARENSO";
    case FieldType::Memo: return "TEXT(" + length + ") COLLATE VARENSO";
    case FieldType::Binary: return "BLOB";
    }
    Q_UNREACHABLE();
}

/// An optional key is unique only among some of its rows, which takes an index of its own.
std::string createUniqueIndex(const Table& table, const Key& key) {
    // A key that is not optional covers every row, as WHERE 1. The exempt text goes into the
    // literal as it stands, so a declaration must not put a single quote in it.
    std::string among = key.is(Key::Optional) ? isFilled(key) : "1";
    if (key.exemptField)
        among += " AND " + identifier(key.exemptField->name) + " <> '" + std::string{key.exemptText} + "'";
    // The "!" keeps this name apart from the plain index of the same key, which has ":". COLLATE
    // BINARY overrides the column's own collation, so that texts differing only in case may
    // coexist.
    return "CREATE UNIQUE INDEX " + identifier(std::string{table.names.file} + "!" + std::string{key.name}) +
           " ON " + tableName(table) + " (" +
           names(key.fields(), key.is(Key::CaseSensitive) ? " COLLATE BINARY" : "") + ") WHERE " + among;
}

} // namespace

std::string identifier(std::string_view name) {
    std::string text;
    text.reserve(name.size() + 2);
    // Brackets let names contain ":" and "!". SQLite has no escape for a closing bracket inside
    // them, so no name may contain one.
    return std::move(text.append("[").append(name).append("]"));
}

std::string tableName(const Table& table) {
    return identifier(table.names.file);
}

std::string indexName(const Table& table, const Key& key) {
    return identifier(std::string{table.names.file} + ":" + std::string{key.name});
}

std::string isFilled(const Key& key) {
    // With ">" a key of one text can seek past its blank rows.
    const auto filled = [&](const Field& field) {
        return identifier(field.name) + (!field.type.isText() ? " <> 0"
                                         : key.partCount == 1 ? " > ''"
                                                              : " <> ''");
    };
    // The parentheses keep the ORs together when the caller adds an AND.
    return "(" + join(key.fields(), " OR ", filled) + ")";
}

std::string allColumns(const Table& table) {
    return std::string{rowId} + ", " + names(table.fields);
}

std::string layout(const Table& table) {
    const auto column = [](const Field& field) {
        return identifier(field.name) + " " + columnType(field.type) + " NOT NULL";
    };
    // AUTOINCREMENT keeps SQLite from giving a deleted row's number to a new one, as
    // `Row::Origin::id` promises.
    return "(" + std::string{rowId} + " INTEGER PRIMARY KEY AUTOINCREMENT, " +
           join(table.fields, ", ", column) + ")";
}

std::vector<std::string> createIndexes(const Table& table) {
    std::vector<std::string> statements;
    for (const Key* key : table.keys) {
        // Every key gets this index over all rows, and `Selection` walks it by name. A unique key
        // gets a second one, which may leave rows out and so could not serve for walking.
        statements.push_back("CREATE INDEX " + indexName(table, *key) + " ON " + tableName(table) + " (" +
                             names(key->fields()) + ")");
        if (key->is(Key::Unique))
            statements.push_back(createUniqueIndex(table, *key));
    }
    return statements;
}

std::string insert(const Table& table) {
    // NULL lets SQLite choose the row's number. No columns are named, so the values must come in
    // the order of `layout`: two fields give VALUES (NULL, ?, ?).
    return "INSERT INTO " + tableName(table) + " VALUES (NULL, " +
           join(table.fields, ", ", [](const Field&) { return "?"; }) + ")";
}

std::string update(const Table& table, std::span<const Field* const> fields) {
    // Two fields give SET [a] = ?, [b] = ?. An empty list would give invalid SQL, so callers must
    // check for it first.
    return "UPDATE " + tableName(table) + " SET " + names(fields, " = ?") + " WHERE " + std::string{rowId} +
           " = ?";
}

} // namespace varenso::sql
