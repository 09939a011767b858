#pragma once

#include "core/tables/people.h"
#include "services/word_processor/contract_merge.h"
#include "store/store.h"

namespace varenso {

struct GrupoDeCampos {
    QString titulo;
    std::vector<Placeholder> campos;
};

/// Every placeholder that a contract model may hold, without values.
std::vector<GrupoDeCampos> camposDosContratos();

/// The placeholders of the agency and the landlord, who may have any number of properties.
std::vector<Placeholder> contratoDeAdministracao(Store& store, const Locador& locador);
/// Those, and the tenant's, the guarantors', the property's and the lease's.
std::vector<Placeholder> contratoDeLocacao(Store& store, const Locatario& locatario);

} // namespace varenso
