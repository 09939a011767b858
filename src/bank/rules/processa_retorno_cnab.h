#pragma once

#include "bank/rules/cnab/retorno.h"
#include "base/progress.h"
#include "billing/rules/recibos.h"

namespace varenso {

class Store;

struct CriteriosRetorno {
    QString arquivo;
    BancoRetorno banco = BancoRetorno::Itau;
};

/// What a run did with each detail line of the file.
struct ContaDoRetorno {
    int lidas = 0;
    int baixadas = 0;
    /// Charges that had a payment date already, which they keep.
    int jaBaixadas = 0;
    /// Lines of other events than a payment, or of payments without money.
    int passadas = 0;
    /// Payments that would fall in a landlord's closed month.
    std::vector<Recibo> emMesFechado;
    std::vector<Recibo> naoEncontradas;

    /// The account as the clerk reads it.
    QStringList texto() const;
};

/// Settles each open charge that the bank's return file reports as paid, with the bank's credit date and the
/// amounts paid. A damaged or foreign file is refused before anything is written, and a write that fails
/// undoes the whole run. It cannot be cancelled; after a failure the same file may simply be read again.
ContaDoRetorno ProcessaRetornoCNAB(Store& store, const CriteriosRetorno& criterios, Progress& progress);

} // namespace varenso
