#pragma once

#include "base/progress.h"
#include "store/store.h"

#include <span>

namespace varenso {

namespace batches {

inline constexpr int size = 500;

void commit(Store& store, auto&& batch, Progress& progress, const auto& write) {
    Transaction transaction{store};
    for (auto& item : batch)
        write(item);
    transaction.commit();
    progress.step(std::ssize(batch));
}

} // namespace batches

/// Calls `write` for each item, many to a transaction: far quicker than a commit each, yet no lock lasts
/// long. A failure undoes the batch in hand, and a cancel takes effect between batches; earlier ones stay.
template <class Item>
void inBatches(Store& store, std::vector<Item>& items, Progress& progress, const auto& write) {
    progress.start(std::ssize(items));
    for (std::span rest{items}; !rest.empty();) {
        const auto batch = rest.first(std::min<std::size_t>(batches::size, rest.size()));
        batches::commit(store, batch, progress, write);
        rest = rest.subspan(batch.size());
    }
}

/// The same for rows that are read a batch at a time, however many they are.
template <class R>
void inBatches(Store& store, const Query<R>& rows, Progress& progress, const auto& write) {
    progress.start(rows.count());
    for (std::vector<R> batch = rows.take(batches::size); !batch.empty();) {
        const Query<R> rest = rows.after(batch.back());
        batches::commit(store, batch, progress, write);
        batch = rest.take(batches::size);
    }
}

} // namespace varenso
