#pragma once

#include "billing/rules/razao.h"

// Keeps the slip totals in step with their ledger lines.

namespace varenso {

/// What a tenant is to pay for one property on one due date.
struct Recibo {
    int imovel = 0;
    Date vencimento;

    friend constexpr auto operator<=>(Recibo, Recibo) = default;
};

inline Recibo reciboOf(const Lancamento& line) {
    return {line.codigoimovel, line.datareceita};
}
inline Recibo reciboOf(const Inadimplente& total) {
    return {total.codigo_adm, total.data_vencim};
}

/// The lines that make up the slip, by account.
Query<Lancamento> linesOf(Store& store, Recibo recibo);
/// The slip's total. The table admits more than one; the first is the one in use.
Query<Inadimplente> totalsOf(Store& store, Recibo recibo);

/// What the slip of a total asks: the sum of its rent lines, which the slip prints and a bank registers. The
/// stored total is not always that, being 0 when it was inserted by hand and counting the transferred lines,
/// which no slip shows; it stands only for a slip without rent lines.
Decimal valorPedido(Store& store, const Inadimplente& total);

/// What of the money on a total went to the slip's value: the amount paid less fine and correction, plus the
/// discount.
Decimal pagoDoValor(const Inadimplente& total);

/// What an open slip holds of a part payment: `paga`, what went to the slip's value (the amount paid less
/// fine and correction, plus the discount), and `falta`, what the slip still asks (`valorPedido`) beyond
/// that.
struct ParteDoRecibo {
    Decimal paga, falta;
};
/// Nothing for a slip with a payment date, or with nothing paid.
std::optional<ParteDoRecibo> parteDoRecibo(Store& store, const Inadimplente& total);

/// An open slip on a list of debts, all of it from one base, what the slip asks (`valorPedido`), as the
/// return file and the settlement judge it: the slip is settled once `falta` comes in, so what was charged
/// less what was paid is what is due.
struct DebitoDoRecibo {
    Decimal pedido;
    std::optional<ParteDoRecibo> parte;

    /// All that the slip asks when no part was paid.
    Decimal falta() const { return parte ? parte->falta : pedido; }
};
DebitoDoRecibo debitoDoRecibo(Store& store, const Inadimplente& total);

/// Whether the total records anything of a settlement: a payment date, a value paid, a fine, a discount or a
/// correction. Such a total is the only record of what the tenant paid, so it stays when its lines go.
bool recordsSettlement(const Inadimplente& total);

/// Sets the slip's total to the credits less the debits of its lines, and leaves its payment and its number
/// alone. A missing total is created when there are lines. For use inside the transaction that changed them.
std::optional<Inadimplente> Retotal(Store& store, Recibo recibo);

// Each of these is one transaction. When it fails it throws "Erro na transação - ...", and neither the tables
// nor its argument have changed, so the call can be repeated.

void IncluiRecibo(Store& store, Lancamento& line);
/// When the line moves to another slip, the total it leaves is removed if it comes to 0 and records no
/// settlement.
void AlteraRecibo(Store& store, Lancamento& line);
/// The total is removed if it comes to 0 and records no settlement.
void ExcluiRecibo(Store& store, const Lancamento& line);
/// The settlement: writes a total that was read and changed, and stamps its payment date, or the lack of one,
/// on the slip's rent lines.
void GravaBaixaRecibos(Store& store, Inadimplente& total);

} // namespace varenso
