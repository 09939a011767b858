#pragma once

#include "core/tables/properties.h"
#include "ui/kit/panel.h"

namespace varenso {

/// The properties, with the tenants and photos of each. With `selectFrom` it is their lookup, which opens on
/// that row, or else at its address or code.
Task<std::optional<Imovel>> PesquisaImoveis(Activity& activity, std::optional<Imovel> selectFrom = {});

/// A property by its code, named by its address.
extern const CodeLookup lookupImovel;

} // namespace varenso
