#pragma once

#include "store/batches.h"

namespace varenso {

/// Deletes in batches, so a run that is stopped keeps what it has done.
template <class R>
void deleteAll(Store& store, const Query<R>& rows, Progress& progress) {
    inBatches(store, rows, progress, [&](const R& row) {
        try {
            store.remove(row);
        } catch (const Error& error) {
            throw error.as(31, "Delete", "Process:View");
        }
    });
}

} // namespace varenso
