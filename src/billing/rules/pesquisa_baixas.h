#pragma once

#include "billing/rules/recibos.h"

namespace varenso {

// The rules of the window that settles slips by hand. It lists `totalsOf` a slip, and deletes one with
// `DeleteWithIntegrity`, which leaves the ledger as it is.

/// The address of the property's current tenant; blank when it has none.
QString enderecoDaBaixa(Store& store, const Inadimplente& total);

// The two checks that hold the cursor in a cell. Both judge the row as it was `read`, before the editing, by
// what its slip asks, `pedido` (`valorPedido`), as a return file does; where the stored total differs, it
// is taken as well, as it always was.

/// A slip that was paid in part needs a discount that covers the rest.
bool isDescontoAceito(const Inadimplente& read, Decimal pedido, Decimal desconto);
/// What was paid, less fine and correction, plus discount, is the slip's value or nothing.
bool isPagamentoAceito(const Inadimplente& read, Decimal pedido);

/// Refuses a slip without a property or a due date.
Inadimplente novaBaixa(Recibo recibo);
/// Settles a stored total through `GravaBaixaRecibos`, or adds a new one without touching the ledger. False,
/// with nothing written, when a stored total is unchanged.
bool gravaBaixa(Store& store, Inadimplente& total);

} // namespace varenso
