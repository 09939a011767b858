/*
 * Puts compile-time row and column types on top of `Selection`: each step forwards to the wrapped
 * selection and wraps the result in a new `Query`, so a query can be kept and refined without
 * changing the one it came from. The reading methods hand `Selection::read` a callback that makes
 * room for the next row, so values land directly in an `R`. The iterator does the same a chunk at
 * a time and resumes past the last row it read.
 */
#pragma once

#include "store/selection.h"

#include <iterator>

namespace varenso {

/// Some rows of a table, in some order: `store.select(BAL::chave_01, 10).where(BAL::valor > 0).all()`.
/// See `Selection` for what each step means.
template <class R>
class Query {
public:
    explicit Query(Selection selection) : selection_{std::move(selection)} {}

    [[nodiscard]] Query where(const Where<R>& condition) const { return Query{selection_.where(condition)}; }
    [[nodiscard]] Query orderBy(std::vector<Sort> order) const {
        return Query{selection_.orderBy(std::move(order))};
    }
    [[nodiscard]] Query reversed() const { return Query{selection_.reversed()}; }
    [[nodiscard]] Query from(std::vector<Value> values) const {
        return Query{selection_.from(std::move(values))};
    }
    [[nodiscard]] Query from(const R& row) const { return Query{selection_.from(row)}; }
    [[nodiscard]] Query after(const R& row) const { return Query{selection_.after(row)}; }

    std::vector<R> take(int limit) const {
        std::vector<R> rows;
        selection_.read(limit, [&]() -> Row& { return rows.emplace_back(); });
        return rows;
    }
    std::vector<R> all() const { return take(Selection::noLimit); }

    std::optional<R> first() const {
        std::optional<R> row;
        selection_.read(1, [&]() -> Row& { return row.emplace(); });
        return row;
    }
    std::optional<R> last() const { return reversed().first(); }
    bool exists() const { return selection_.first() != nullptr; }
    std::int64_t count() const { return selection_.count(); }

    template <class T>
    T sum(const Column<R, T>& column) const {
        // `std::get` throws when the variant holds another type, so this relies on the selection
        // returning the aggregate in the column's member type.
        return std::get<T>(selection_.sum(column));
    }
    template <class T>
    T max(const Column<R, T>& column) const {
        return std::get<T>(selection_.max(column));
    }
    template <class T>
    T min(const Column<R, T>& column) const {
        return std::get<T>(selection_.min(column));
    }

    std::int64_t remove() const { return selection_.remove(); }

    /// Walks the rows a chunk at a time, with no lock held in between. The loop may change and delete the row
    /// in hand; when it moves rows ahead in the order being walked, loop over `all()` instead.
    class Iterator {
    public:
        using value_type = R;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Selection selection) : rest_{std::move(selection)} { readChunk(); }

        R& operator*() const { return chunk_[index_]; }
        Iterator& operator++() {
            // The next chunk replaces the vector's contents, so a reference to a row is good only
            // until the iterator moves on.
            if (++index_ == chunk_.size() && rest_)
                readChunk();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return index_ == chunk_.size(); }

    private:
        void readChunk() {
            const int size = rest_->chunkSize();
            chunk_.clear();
            index_ = 0;
            rest_->read(size, [&]() -> Row& { return chunk_.emplace_back(); });
            // A full chunk may have more behind it: 500 rows of 500 lead to another read, which
            // may find nothing and ends the walk. With `noLimit` the size is -1, which never
            // matches, so one read is the whole walk. The place to resume is taken now, before the
            // loop can change the row.
            rest_ = std::ssize(chunk_) == size ? std::optional{rest_->after(chunk_.back())} : std::nullopt;
        }

        std::optional<Selection> rest_;
        mutable std::vector<R> chunk_;
        std::size_t index_ = 0;
    };

    Iterator begin() const { return Iterator{selection_}; }
    std::default_sentinel_t end() const { return {}; }

    operator const Selection&() const { return selection_; }

private:
    Selection selection_;
};

} // namespace varenso
