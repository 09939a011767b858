#pragma once

#include "listings/query/rules/qbe_grid.h"

#include <optional>

// Queries kept by name in the program folder's database.

namespace varenso {

struct SavedQuery {
    QString name;
    /// The label of its table.
    QString table;
};

/// By name.
std::vector<SavedQuery> savedQueries();

/// Replaces any query of that name, all or nothing. No stored query deletes: that action is saved as a view.
void SaveQbeQuery(const QString& name, const QbeGrid& grid);
/// Nothing when there is no such query, or when its table is not offered. Fields that the table has gained
/// since come last, and those that it has lost are left out.
std::optional<QbeGrid> LoadQbeQuery(const QString& name);
void DeleteQbeQuery(const QString& name);

} // namespace varenso
