#pragma once

#include "core/tables/financial.h"
#include "ui/kit/session.h"

namespace varenso {

/// The values of the rent-adjustment indices. With `selectFrom` it is their lookup.
Task<std::optional<Indice>> PesquisaIndices(Activity& activity, std::optional<Indice> selectFrom = {});

} // namespace varenso
