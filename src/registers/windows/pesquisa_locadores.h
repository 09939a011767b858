#pragma once

#include "core/tables/people.h"
#include "ui/kit/panel.h"

namespace varenso {

/// The browse of the landlords and their additional owners; with `selectFrom`, the landlords' lookup.
Task<std::optional<Locador>> PesquisaLocadores(Activity& activity, std::optional<Locador> selectFrom = {});

extern const CodeLookup lookupLocador;

} // namespace varenso
