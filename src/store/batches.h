#pragma once

#include "base/progress.h"
#include "store/store.h"

#include <span>

namespace varenso {

/// Calls `write` for each item, many to a transaction: far quicker than a commit each, yet no lock lasts
/// long. A failure undoes the batch in hand, and a cancel takes effect between batches; earlier ones stay.
template <class Item>
void inBatches(Store& store, std::vector<Item>& items, Progress& progress, const auto& write) {
    constexpr std::size_t batchSize = 500;
    progress.start(std::ssize(items));
    for (std::span rest{items}; !rest.empty();) {
        const auto batch = rest.first(std::min(batchSize, rest.size()));
        Transaction transaction{store};
        for (Item& item : batch)
            write(item);
        transaction.commit();
        progress.step(std::ssize(batch));
        rest = rest.subspan(batch.size());
    }
}

} // namespace varenso
