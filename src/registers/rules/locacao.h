#pragma once

#include "core/tables/people.h"
#include "store/store.h"

namespace varenso {

/// The property's highest lease number plus 1.
int proximaLocacao(Store& store, int imovel);

/// Inserts or changes a tenant. Its property and landlord must exist, and a property has at most one active
/// tenant.
void gravaLocatario(Store& store, Locatario& locatario);

} // namespace varenso
