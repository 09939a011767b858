#pragma once

#include "bank/rules/boleto.h"
#include "ui/kit/window.h"

namespace varenso {

/// The dates and properties that the last window had, and the usual document data.
CriteriosBoletos ultimosCriterios(Session& session);
/// Leaves the dates and properties for the next window.
void guardaFaixa(Session& session, const FaixaDeBoletos& faixa);

/// The document's date and kind.
void askDocumento(Panel& panel, CriteriosBoletos& criterios);
void askPrioridade(Panel& panel, CriteriosBoletos& criterios);

/// Checks the bank agreement and stores the slips' numbers, as is done before any slip is printed on plain
/// paper. It says when the agency's PIX key is of no use, and throws when the run may not go on.
Task<> numeraBoletos(Activity& activity, FaixaDeBoletos faixa, Icon icon = Icon::Question);

} // namespace varenso
