#pragma once

#include "billing/rules/plano_de_contas.h"
#include "core/tables/people.h"

#include <array>

namespace varenso {

/// What was paid under one lease in a year, for the landlord's income tax.
struct Rendimentos {
    /// By month of payment, from January.
    using Meses = std::array<Decimal, 12>;

    Meses aluguel;
    Meses irrf;
    Meses comissao;
    bool temCarneLeao = false;
};

Rendimentos rendimentosOf(Store& store, const PlanoDeContas& plano, const Locatario& lease, int ano);

} // namespace varenso
