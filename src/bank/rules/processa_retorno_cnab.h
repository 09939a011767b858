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
    /// Of a payment of which the bank credited another amount, that amount and the bank's fee; else none.
    Decimal creditado = {};
    Decimal tarifa = {};
    /// How the line was read, or that it was a part of the payment, where the clerk should know it.
    QString nota = {};

    bool operator==(const Lancada&) const = default;
};

/// A charge that a line paid in part, and what it still asks.
struct PagaEmParte {
    Recibo recibo;
    Decimal valor;
    Decimal falta;
    /// As in `Lancada`.
    Decimal creditado = {};
    Decimal tarifa = {};
    QString nota = {};

    bool operator==(const PagaEmParte&) const = default;
};

/// A charge paid beyond what it asks, by a payer who paid twice or more than the slip: the money is the
/// tenant's, to be returned or credited.
struct PagaAMais {
    Recibo recibo;
    Decimal valor;
    Decimal aMais;
    /// As in `Lancada`.
    Decimal creditado = {};
    Decimal tarifa = {};
    QString nota = {};

    bool operator==(const PagaAMais&) const = default;
};

/// What a run did with each detail line of the file.
struct ContaDoRetorno {
    int lidas = 0;
    /// Paid now, with what each line paid: the whole, or the last of its parts.
    std::vector<Lancada> baixadas;
    /// Paid in part, and still open once the file is read: the parts of a slip that the same file then
    /// settles are among those paid now.
    std::vector<PagaEmParte> pagasEmParte;
    /// Paid now beyond what the slip asks, each among those paid now too; or paid again once settled, by a
    /// new line, with its whole amount over.
    std::vector<PagaAMais> pagasAMais;
    /// Charges that had been paid in full already, by the line read again, which keep their settlement.
    std::vector<Recibo> jaBaixadas;
    /// Payments that an earlier reading recorded, or an older run kept, on a charge still open: read again,
    /// they change nothing.
    std::vector<Recibo> lidasAntes;
    /// Lines of other events than a payment, of payments without money, and partners' records.
    std::vector<Recibo> passadas;
    /// Payments, whole or in part, that the bank's reversal undid, with the amount that it took back.
    std::vector<Lancada> reabertas;
    /// Payments that the bank's reversal undid on a slip that what still stands pays whole, as when its payer
    /// paid twice: it stays settled.
    std::vector<Lancada> estornadasAindaPagas;
    /// Reversals that found no payment of the bank to undo.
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
/// amounts paid. A part payment is kept on the charge, which stays open until its parts reach what the slip
/// asks; a reversal undoes the payment that it reverses, and reopens the charge unless what still stands pays
/// it. A damaged or foreign file is refused before anything is written, and a write that fails undoes the
/// whole run. It cannot be cancelled; after a failure the same file may simply be read again.
ContaDoRetorno ProcessaRetornoCNAB(Store& store, const CriteriosRetorno& criterios, Progress& progress);

} // namespace varenso
