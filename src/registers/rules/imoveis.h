#pragma once

#include "core/tables/financial.h"
#include "core/tables/properties.h"
#include "store/store.h"

namespace varenso {

/// Adds a property under the highest code plus one, or under the lowest free code when the highest is taken.
void incluiImovelComNovoCodigo(Store& store, Imovel& imovel);

/// Adds an index value under the next sequence number.
void incluiIndice(Store& store, Indice& indice);

} // namespace varenso
