#pragma once

#include "base/date.h"

namespace varenso {

/// A month as the clerk picks it for a report's heading: its name from the month list, and a year.
struct MesDeReferencia {
    QString nome;
    int ano = 0;

    /// No month when the name is not one of the list's.
    Month month() const;
    /// "Dezembro 2026"
    QString toString() const;
};

/// What the reports on the owners' ledger ask for. Each takes the part that it needs.
struct CriteriosDoRazao {
    Range<Date> periodo;
    Range<int> clientes;
    MesDeReferencia referencia;
    /// For the foot of every page of a statement.
    QString mensagem;
};

} // namespace varenso
