#pragma once

#include "store/schema.h"

#include <string>
#include <vector>

/// The SQL text that follows from a table's declaration. Private to the store.
namespace varenso::sql {

/// The column that numbers the rows. No field has such a name.
inline constexpr std::string_view rowId = "_id";

std::string identifier(std::string_view name);
std::string tableName(const Table& table);
std::string indexName(const Table& table, const Key& key);

/// True of the rows in which some field of the key is not blank.
std::string isFilled(const Key& key);

/// The row's number and then every field.
std::string allColumns(const Table& table);
/// The part of CREATE TABLE after the name, by which a layout is recognised.
std::string layout(const Table& table);
std::vector<std::string> createIndexes(const Table& table);
/// Binds every field in order.
std::string insert(const Table& table);
/// Binds `fields` in order, and then the row's number.
std::string update(const Table& table, std::span<const Field* const> fields);

} // namespace varenso::sql
