#pragma once

#include "core/tables/agency.h"
#include "core/tables/people.h"
#include "store/store.h"

namespace varenso {

/// The agency's record; a blank one while none has been entered.
Usuario agency(Store& store);

/// The property's active tenant, or its first tenant row when none is active.
std::optional<Locatario> currentTenant(Store& store, int property);

/// The person who answers for the lease, or else the tenant: the one who pays.
QString nomeDoResponsavel(const Locatario& locatario);

/// Blank when there is no such landlord or property.
QString nomeDoLocador(Store& store, int locador);
QString enderecoDoImovel(Store& store, int imovel);

} // namespace varenso
