#pragma once

#include "core/tables/people.h"
#include "store/store.h"

namespace varenso {

/// A landlord or an additional owner: whoever a statement is for.
struct Proprietario {
    explicit Proprietario(const Locador& owner);
    explicit Proprietario(const Adicional& owner);

    int codigo;
    /// Whose ledger the statement shows.
    int locador;
    QString nome;
    QString email;
    Decimal rateio;
    bool adicional = false;
};

using Proprietarios = std::vector<Proprietario>;

/// By code.
Proprietarios proprietariosPrincipais(Store& store, Range<int> locadores);
/// By landlord, and then by their own codes.
Proprietarios proprietariosAdicionais(Store& store, Range<int> locadores);

} // namespace varenso
