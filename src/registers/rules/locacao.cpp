/*
 * Numbers the leases of a property and saves tenants. A save checks its rules, writes the row and
 * commits within one transaction; a check that fails throws before anything is written.
 */
#include "registers/rules/locacao.h"

#include "base/text.h"
#include "core/integrity.h"
#include "core/tables/properties.h"

namespace varenso {
namespace {

void checkLinks(Store& store, const Locatario& locatario) {
    if (!store.select(IMO::chave_01, locatario.codigoimov).exists())
        throw Error::refusal("O imóvel " + zeroPadded(locatario.codigoimov, 6) + " não está cadastrado.");
    if (!store.select(LOCD::chave_01, locatario.cliente).exists())
        throw Error::refusal("O locador " + zeroPadded(locatario.cliente, 6) + " não está cadastrado.");
}

// The tenant being saved may itself be among the active ones found, so rows are compared by id:
// saving the active tenant again passes, while a second one is refused by name.
void checkOnlyActive(Store& store, const Locatario& locatario) {
    for (const Locatario& other : store.select(LOCT::chave_05, locatario.codigoimov, "A"))
        if (other.origin.id != locatario.origin.id)
            throw Error::refusal(
                QString{"O imóvel %1 já tem um locatário ativo: %2.|Desative-o antes de ativar outro."}.arg(
                    zeroPadded(other.codigoimov, 6), other.nomelocata));
}

} // namespace

int proximaLocacao(Store& store, int imovel) {
    return store.select(LOCT::chave_03, imovel).max(LOCT::sequenciai) + 1;
}

void gravaLocatario(Store& store, Locatario& locatario) {
    // Checked under the lock, so that two workstations cannot both let the same property.
    Transaction transaction{store};
    checkLinks(store, locatario);
    // Tenants in another situation skip this check, so a property can keep its former tenants
    // beside the active one.
    if (locatario.situacao == "A")
        checkOnlyActive(store, locatario);
    if (locatario.isStored())
        UpdateWithIntegrity(store, locatario);
    else
        store.insert(locatario);
    transaction.commit();
}

} // namespace varenso
