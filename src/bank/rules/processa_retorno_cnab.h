#pragma once

#include "bank/rules/cnab/retorno.h"
#include "base/progress.h"
#include "billing/rules/recibos.h"

namespace varenso {

class Store;
struct Usuario;

struct CriteriosRetorno {
    QString arquivo;
    BancoRetorno banco = BancoRetorno::Itau;
};

/// A charge that the run changed, and the amount of the line that changed it.
struct Lancada {
    Recibo recibo;
    Decimal valor;

    bool operator==(const Lancada&) const = default;
};

/// What a run did with each detail line of the file.
struct ContaDoRetorno {
    int lidas = 0;
    /// Paid now, in whole or in part, with what each line paid.
    std::vector<Lancada> baixadas;
    /// Charges that had been paid in full already, which keep their settlement.
    int jaBaixadas = 0;
    /// Lines of other events than a payment, or of payments without money.
    int passadas = 0;
    /// Settlements undone by the bank's reversal, with the amount that it took back.
    std::vector<Lancada> reabertas;
    /// Reversals of charges that were not settled: nothing to undo.
    std::vector<Recibo> estornosSemBaixa;
    /// Payments and reversals that would fall in a landlord's closed month.
    std::vector<Recibo> emMesFechado;
    std::vector<Recibo> naoEncontradas;

    /// The account as the clerk reads it, and checks against the bank's statement.
    QStringList texto() const;
};

/// Who the agency is at its bank, from the fields of its record that hold it.
Beneficiario beneficiarioDe(const Usuario& agencia);

/// Settles each charge that the bank's return file reports as paid, with the bank's credit date and the
/// amounts paid; a later payment of a charge paid in part adds to it, and a reversal reopens what it
/// reverses. A damaged or foreign file is refused before anything is written, and a write that fails undoes
/// the whole run. It cannot be cancelled; after a failure the same file may simply be read again.
ContaDoRetorno ProcessaRetornoCNAB(Store& store, const CriteriosRetorno& criterios, Progress& progress);

} // namespace varenso
