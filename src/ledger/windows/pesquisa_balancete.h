#pragma once

#include "billing/rules/pesquisa_recibos.h"
#include "ui/kit/session.h"

namespace varenso {

/// The ledger lines of a property and date, with their totals.
Task<> PesquisaBalancete(Activity& activity, LocacaoNaData selecao);

} // namespace varenso
