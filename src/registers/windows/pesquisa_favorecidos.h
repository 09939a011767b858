#pragma once

#include "core/tables/financial.h"
#include "ui/kit/panel.h"

namespace varenso {

/// The browse of the payees; with `selectFrom`, their lookup.
Task<std::optional<Favorecido>> PesquisaFavorecidos(Activity& activity,
                                                    std::optional<Favorecido> selectFrom = {});

extern const CodeLookup lookupFavorecido;

} // namespace varenso
