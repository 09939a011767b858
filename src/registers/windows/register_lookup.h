#pragma once

#include "ui/kit/browse.h"

namespace varenso {

/// The lookup of a register whose rows have a code and a name. It opens on the row with the caller's code.
template <class R>
CodeLookup registerLookup(const KeyOf<R, int>& byCode, const Column<R, int>& code,
                          const Column<R, QString>& name,
                          Task<std::optional<R>> (*browse)(Activity&, std::optional<R>)) {
    return {[&byCode, &name](Store& store, int wanted) {
                const std::optional<R> row = store.find(byCode, wanted);
                return row ? std::optional{toText(name.get(*row))} : std::nullopt;
            },
            [&byCode, &code, browse](Activity& activity, int wanted) -> Task<std::optional<int>> {
                R start;
                code.set(start, wanted);
                const auto row =
                    co_await browse(activity, activity.store().find(byCode, wanted).value_or(start));
                co_return row ? std::optional{std::get<int>(code.get(*row))} : std::nullopt;
            }};
}

} // namespace varenso
