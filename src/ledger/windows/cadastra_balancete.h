#pragma once

#include "billing/rules/pesquisa_recibos.h"
#include "ui/kit/form.h"

namespace varenso {

/// The form of a ledger line. New lines start from `selecao`; its bar moves through the whole ledger.
Task<FormResult> CadastraBalancete(Activity& activity, FormCall call, LocacaoNaData selecao);

} // namespace varenso
