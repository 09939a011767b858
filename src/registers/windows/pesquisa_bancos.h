#pragma once

#include "core/tables/financial.h"
#include "ui/kit/session.h"

namespace varenso {

/// The browse of the bank accounts; with `selectFrom`, their lookup.
Task<std::optional<Banco>> PesquisaBancos(Activity& activity, std::optional<Banco> selectFrom = {});

} // namespace varenso
