#pragma once

#include "billing/rules/pesquisa_recibos.h"
#include "ui/kit/session.h"

namespace varenso {

/// The charges of a tenant, who is chosen in the window, from a due date on.
Task<> PesquisaRecibos(Activity& activity);

/// A tenant's receipts of one date before the books began, with their payment dates.
Task<> PesquisaRecibos_atra(Activity& activity, LocacaoNaData selecao);

} // namespace varenso
