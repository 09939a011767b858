#include "core/lookups.h"

namespace varenso {

Usuario agency(Store& store) {
    return store.select<Usuario>().first().value_or(Usuario{});
}

std::optional<Locatario> currentTenant(Store& store, int property) {
    if (auto active = store.find(LOCT::chave_05, property, "A"))
        return active;
    return store.find(LOCT::chave_03, property);
}

} // namespace varenso
