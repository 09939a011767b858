#pragma once

#include "store/condition.h"

#include <functional>
#include <optional>

namespace varenso {

class Store;

/// One step of an order that is chosen at run time. A field converts to its ascending order.
struct Sort {
    Sort(const Field& field, bool descending = false) : field{&field}, descending{descending} {}

    const Field* field;
    bool descending;
};

inline Sort descending(const Field& field) {
    return {field, true};
}

/// Some rows of a table, in some order, for code that learns its table at run time. Others use `Query`.
///
/// It is only a description: it holds no lock and no rows, and every change returns a new selection.
class Selection {
public:
    static constexpr int noLimit = -1;

    /// In the order of insertion.
    Selection(Store& store, const Table& table) : store_{&store}, table_{&table} {}
    /// By walking a key. Conditions on the key's first fields narrow the walk; others only filter it.
    Selection(Store& store, const Table& table, const Key& key);

    [[nodiscard]] Selection where(const Condition& condition) const;
    /// In another order, with ties in the order they had before. Every read sorts all the rows selected.
    [[nodiscard]] Selection orderBy(std::vector<Sort> order) const;
    [[nodiscard]] Selection reversed() const;
    /// Starts at the first row, in the direction of reading, that is not before these values of the order.
    [[nodiscard]] Selection from(std::vector<Value> values) const;
    /// Starts at, or just past, the place that a row had when it was read. The row itself may be gone.
    [[nodiscard]] Selection from(const Row& row) const;
    [[nodiscard]] Selection after(const Row& row) const;
    /// The same rows, read through another connection.
    [[nodiscard]] Selection through(Store& store) const;

    /// Reads up to `limit` rows, each into the row that `next` returns.
    void read(int limit, const std::function<Row&()>& next) const;
    std::vector<AnyRow> take(int limit = noLimit) const;
    /// Null when there is none.
    AnyRow first() const;
    /// Whether the stored row is one of those selected.
    bool contains(const Row& row) const;

    std::int64_t count() const;
    /// Blank when no row is selected.
    Value sum(const Field& field) const { return aggregate("sum", field); }
    Value max(const Field& field) const { return aggregate("max", field); }
    Value min(const Field& field) const { return aggregate("min", field); }

    /// Deletes the rows, all or none, and returns how many they were.
    std::int64_t remove() const;

    const Table& table() const { return *table_; }
    const std::vector<Sort>& order() const { return order_; }
    /// How many rows a walk reads at a time.
    int chunkSize() const { return sorted_ ? noLimit : 500; }

private:
    struct Start {
        std::vector<Value> values;
        std::optional<std::int64_t> id;
        bool inclusive = true;
    };

    /// The runs of rows that one seek each finds. Reading on from (a, b, id) takes three: the same a and b
    /// with a later id, the same a with a later b, and a later a.
    std::vector<Condition> stretches() const;
    /// The SELECT of a stretch, and the condition to bind to it.
    std::pair<std::string, Condition> sqlOf(const Condition& stretch, const std::string& columns) const;
    /// All the stretches as one SELECT, and the conditions to bind to it.
    std::pair<std::string, Condition> subquery(const std::string& column) const;
    Value aggregate(const std::string& function, const Field& field) const;

    Store* store_;
    const Table* table_;
    const Key* key_ = nullptr;
    Condition condition_;
    std::vector<Sort> order_;
    bool sorted_ = false;
    bool reversed_ = false;
    std::optional<Start> start_;
};

} // namespace varenso
