#include "core/table_copy.h"

namespace varenso {

void copyRows(const Selection& rows, Store& store, const Table& to, const std::function<void()>& copied) {
    const int size = rows.chunkSize();
    for (auto chunk = rows.take(size); !chunk.empty(); chunk = rows.after(*chunk.back()).take(size)) {
        for (const AnyRow& row : chunk) {
            // The row itself must keep its origin, from which the next chunk is read.
            store.insert(to, *to.copyOf(*row));
            if (copied)
                copied();
        }
    }
}

} // namespace varenso
