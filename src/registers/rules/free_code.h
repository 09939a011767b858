#pragma once

#include "store/store.h"

namespace varenso {

/// The highest code of a register plus 1; when that would pass `most`, the lowest that is free. It is 0 when
/// none is.
template <class R>
int nextFreeCode(const Query<R>& byCode, const Column<R, int>& code, int most) {
    if (const int highest = byCode.max(code); highest < most)
        return highest + 1;
    int free = 1;
    for (const R& row : byCode.where(code >= 1))
        if (std::get<int>(code.get(row)) == free)
            ++free;
        else
            break;
    return free <= most ? free : 0;
}

} // namespace varenso
