#pragma once

#include "core/tables/people.h"
#include "ui/kit/panel.h"

namespace varenso {

/// The browse of the tenants. With `selectFrom` it is their lookup, for which a property's code is enough: it
/// opens on that property's current tenant.
Task<std::optional<Locatario>> PesquisaLocatarios(Activity& activity,
                                                  std::optional<Locatario> selectFrom = {});

} // namespace varenso
