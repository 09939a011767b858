/*
 * Brings landlord rows and additional-owner rows into one common type, so that later steps can
 * treat both alike. Both queries are bounded by the landlord's code.
 */
#include "statements/rules/proprietarios.h"

namespace varenso {
namespace {

template <class Owner>
Proprietarios ownersOf(const Query<Owner>& rows) {
    Proprietarios owners;
    for (const Owner& row : rows)
        owners.emplace_back(row);
    return owners;
}

} // namespace

Proprietario::Proprietario(const Locador& owner)
    : codigo{owner.codigoloca},
      locador{owner.codigoloca},
      nome{owner.nomelocado},
      email{owner.e_mail},
      rateio{owner.percentual_rateio} {}

// `codigo` is the additional owner's own, while `locador` stays the landlord's, whose ledger is
// read.
Proprietario::Proprietario(const Adicional& owner)
    : codigo{owner.codigoloca_adi},
      locador{owner.codigoloca},
      nome{owner.nomelocado},
      email{owner.e_mail},
      rateio{owner.percentual_rateio},
      adicional{true} {}

Proprietarios proprietariosPrincipais(Store& store, Range<int> locadores) {
    return ownersOf(store.select(LOCD::chave_01).where(within(LOCD::codigoloca, locadores)));
}

// A range from 10 to 10 gives the additional owners of landlord 10, whatever their own codes are.
Proprietarios proprietariosAdicionais(Store& store, Range<int> locadores) {
    return ownersOf(store.select(ADI::chave_05).where(within(ADI::codigoloca, locadores)));
}

} // namespace varenso
