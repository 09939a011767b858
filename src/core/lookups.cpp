/*
 * Short look-ups that put a blank value, an empty optional or another field in place of what was
 * not found, so that an absent row is not an error here.
 */
#include "core/lookups.h"

#include "core/tables/properties.h"

namespace varenso {

Usuario agency(Store& store) {
    return store.select<Usuario>().first().value_or(Usuario{});
}

std::optional<Locatario> currentTenant(Store& store, int property) {
    // The first key needs both the property and "A"; the second takes the property alone, so a
    // tenant who is not active can be returned.
    if (auto active = store.find(LOCT::chave_05, property, "A"))
        return active;
    return store.find(LOCT::chave_03, property);
}

QString nomeDoResponsavel(const Locatario& locatario) {
    return locatario.nomeresponsavel.isEmpty() ? locatario.nomelocata : locatario.nomeresponsavel;
}

QString nomeDoLocador(Store& store, int locador) {
    return store.find(LOCD::chave_01, locador).value_or(Locador{}).nomelocado;
}

QString enderecoDoImovel(Store& store, int imovel) {
    return store.find(IMO::chave_01, imovel).value_or(Imovel{}).enderecoim;
}

} // namespace varenso
