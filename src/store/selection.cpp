/*
 * Turns a described set of rows into SQL and runs it. The steps copy the selection and change the
 * copy; nothing touches the database until a read, an aggregate or a removal. Then `stretches`
 * splits the part after the starting place into ranges, `sqlOf` writes a SELECT for one range, and
 * either `read` runs them one after another or `subquery` joins them for counting, aggregating and
 * deleting. Both ways depend on the ranges being disjoint and listed in reading order.
 */
#include "store/selection.h"

#include "store/connection.h"
#include "store/sql.h"
#include "store/store.h"

namespace varenso {
namespace {

/// Runs a read, and has its failure shown as "could not read a row of this table".
auto reading(const Table& table, const auto& read) {
    try {
        return read();
    } catch (const Error& error) {
        throw error.as(35, table.label());
    }
}

} // namespace

Selection::Selection(Store& store, const Table& table, const Key& key) : Selection{store, table} {
    key_ = &key;
    for (const Field* field : key.fields())
        order_.emplace_back(*field);
}

Selection Selection::where(const Condition& condition) const {
    Selection narrower = *this;
    narrower.condition_ = condition_ && condition;
    return narrower;
}

Selection Selection::orderBy(std::vector<Sort> order) const {
    Selection sorted = *this;
    // The new steps go in front, so the earlier order, such as that of the key, decides ties.
    // Starting values are matched to the steps by position, so `orderBy` has to come before `from`
    // or `after`.
    sorted.order_.insert(sorted.order_.begin(), order.begin(), order.end());
    sorted.sorted_ = true;
    return sorted;
}

Selection Selection::reversed() const {
    Selection opposite = *this;
    opposite.reversed_ = !reversed_;
    return opposite;
}

Selection Selection::from(std::vector<Value> values) const {
    Q_ASSERT(!values.empty() && values.size() <= order_.size());
    Selection rest = *this;
    rest.start_ = Start{std::move(values)};
    return rest;
}

Selection Selection::from(const Row& row) const {
    Selection rest = *this;
    // The id settles the place among rows with equal values. Without it, a walk could not resume
    // in the middle of a run of duplicates.
    rest.start_ = Start{.id = row.origin.id};
    for (const Sort& step : order_)
        rest.start_->values.push_back(step.field->get(row));
    return rest;
}

Selection Selection::after(const Row& row) const {
    Selection rest = from(row);
    rest.start_->inclusive = false;
    return rest;
}

Selection Selection::through(Store& store) const {
    Selection same = *this;
    same.store_ = &store;
    return same;
}

// For an ascending order (a, b), going on after a row with a = 3, b = 7 and id 12 gives, in this
// order: a = 3, b = 7 and id from 13; a = 3 and b > 7; a > 3. Starting from the values (3, 7)
// alone gives a = 3 and b >= 7, then a > 3.
std::vector<Condition> Selection::stretches() const {
    if (!start_)
        return {Condition{}};

    std::vector<Condition> stretches;
    Condition samePrefix;
    const std::size_t steps = start_->values.size();
    for (std::size_t i = 0; i < steps; ++i) {
        const Field& field = *order_[i].field;
        const Value& value = start_->values[i];
        // A descending step read in reverse runs upwards again, hence the comparison of the two
        // flags.
        const bool backwards = order_[i].descending != reversed_;
        // Without an id the last step takes in its own value. With one, equal values are left to
        // the id range below, or they would be read twice.
        if (i + 1 == steps && !start_->id)
            stretches.push_back(samePrefix &&
                                Condition{field, backwards ? Condition::AtMost : Condition::AtLeast, value});
        else if (const Value* pinned = condition_.pinnedValue(field); !pinned || *pinned != value)
            stretches.push_back(samePrefix &&
                                Condition{field, backwards ? Condition::Less : Condition::Greater, value});
        // When the conditions already pin this field to the starting value, nothing can lie beyond
        // it, so that range is skipped. The prefix still grows, for the steps after it.
        samePrefix = samePrefix && Condition{field, Condition::Alike, value};
    }
    if (start_->id) {
        const int past = start_->inclusive ? 0 : 1;
        stretches.push_back(samePrefix && (reversed_ ? Condition::ids({0, *start_->id - past})
                                                     : Condition::ids({*start_->id + past, INT64_MAX})));
    }
    // The loop goes from the widest step to the narrowest, but the rows nearest to the start share
    // the longest prefix and must be read first.
    std::ranges::reverse(stretches);
    return stretches;
}

std::pair<std::string, Condition> Selection::sqlOf(const Condition& stretch,
                                                   const std::string& columns) const {
    // Of two bounds on one column SQLite seeks by the first, so the stretch's come before the others.
    Condition condition = stretch && condition_;
    if (key_)
        condition = condition.along(*key_);
    std::string text = "SELECT " + columns + " FROM " + sql::tableName(*table_);
    // With INDEXED BY, SQLite fails the statement when it cannot use that index, instead of
    // quietly choosing a slower plan.
    if (key_)
        text += " INDEXED BY " + sql::indexName(*table_, *key_);
    text += " WHERE " + condition.sql() + " ORDER BY ";
    // SQLite does not see that a pinned text needs no ordering, and would sort every row.
    const auto isPinned = [&](const Sort& step) { return condition.pinnedValue(*step.field) != nullptr; };
    // Only the leading pinned steps are dropped: for the order a, b, c with a pinned, the text is
    // ORDER BY b, c and then the row's number.
    for (const Sort& step : std::span{std::ranges::find_if_not(order_, isPinned), order_.end()})
        text += sql::identifier(step.field->name) + (step.descending != reversed_ ? " DESC, " : ", ");
    // The row's number comes last and makes the order total, which resuming after a row depends
    // on.
    text.append(sql::rowId).append(reversed_ ? " DESC" : "");
    return {std::move(text), std::move(condition)};
}

std::pair<std::string, Condition> Selection::subquery(const std::string& column) const {
    std::string text;
    Condition arguments;
    for (const Condition& stretch : stretches()) {
        const auto [select, condition] = sqlOf(stretch, column);
        // The LIMIT keeps the inner order, and with it the walk by key, from being optimised away.
        text += (text.empty() ? "" : " UNION ALL ") + ("SELECT * FROM (" + select + " LIMIT -1)");
        // The arguments must be joined in the same order as the SELECTs, since placeholders are
        // filled by position.
        arguments = arguments && condition;
    }
    return {"(" + text + ")", arguments};
}

void Selection::read(int limit, const std::function<Row&()>& next) const {
    reading(*table_, [&] {
        const std::string columns = sql::allColumns(*table_);
        for (const Condition& stretch : stretches()) {
            if (limit == 0)
                break;
            const auto [select, condition] = sqlOf(stretch, columns);
            auto statement = store_->connection().prepare(select + " LIMIT ?");
            statement.bind(condition).bind(limit);
            while (statement.step()) {
                // `next` is called only once a row has been found, so the caller's container gets
                // no empty entry at the end.
                statement.read(*table_, next());
                // The limit is shared by the ranges: with 10, a first range of 4 rows leaves LIMIT
                // 6 for the second. A limit of -1 stays as it is, and SQLite takes it as no limit.
                limit -= limit > 0;
            }
        }
    });
}

std::vector<AnyRow> Selection::take(int limit) const {
    std::vector<AnyRow> rows;
    read(limit, [&]() -> Row& { return *rows.emplace_back(table_->newRow()); });
    return rows;
}

AnyRow Selection::first() const {
    const auto rows = take(1);
    return rows.empty() ? nullptr : rows.front();
}

bool Selection::contains(const Row& row) const {
    // The conditions are tested against the database and not the values in hand, so unsaved edits
    // to `row` make no difference.
    const Selection one = Selection{*store_, *table_}.where(Condition::ids({row.origin.id, row.origin.id}));
    return one.where(key_ ? condition_ && Condition::inKey(*key_) : condition_).count() > 0;
}

std::int64_t Selection::count() const {
    return reading(*table_, [&] {
        const auto [rows, arguments] = subquery(std::string{sql::rowId});
        auto statement = store_->connection().prepare("SELECT count(*) FROM " + rows);
        // `count(*)` yields one row even when nothing is selected, so the result of `step` needs
        // no test.
        statement.bind(arguments).step();
        return statement.number(0);
    });
}

Value Selection::aggregate(const std::string& function, const Field& field) const {
    return reading(*table_, [&] {
        const std::string column = sql::identifier(field.name);
        const auto [rows, arguments] = subquery(column);
        auto statement = store_->connection().prepare("SELECT " + function + "(" + column + ") FROM " + rows);
        statement.bind(arguments).step();
        return statement.value(0, field);
    });
}

std::int64_t Selection::remove() const {
    // Observers must be given each deleted row, so the rows go through `Store::remove` one by one,
    // and the outer transaction makes them all or none. A table without observers takes a single
    // DELETE, which is atomic by itself.
    if (store_->isObserved(*table_)) {
        Transaction transaction{*store_};
        // The rows are collected before the first deletion. If an observer deletes one that is
        // still waiting in the list, `Store::remove` throws and the whole removal is undone.
        const std::vector<AnyRow> rows = take();
        for (const AnyRow& row : rows)
            store_->remove(*row);
        transaction.commit();
        return std::ssize(rows);
    }
    try {
        const std::string id{sql::rowId};
        const auto [rows, arguments] = subquery(id);
        sql::Connection& connection = store_->connection();
        connection.prepare("DELETE FROM " + sql::tableName(*table_) + " WHERE " + id + " IN " + rows)
            .bind(arguments)
            .step();
        return connection.changedRows();
    } catch (const Error& error) {
        throw error.as(17, table_->label());
    }
}

} // namespace varenso
