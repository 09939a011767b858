#pragma once

#include "billing/rules/transfere_lancamentos_bala.h"

namespace varenso {

/// After `VerificaTransporteContas`, copies the recurring bills of a month into another, unpaid and without
/// their amount, and adds the headers that are missing there. All or nothing.
void TransfereContasPeriodo(Store& store, const TransferenciaDeMes& criteria, Progress& progress);

} // namespace varenso
