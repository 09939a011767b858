#pragma once

#include "ledger/windows/campos_do_razao.h"
#include "reports/rules/imoveis_no_periodo.h"

namespace varenso {

/// Makes the next windows open without the codes that earlier ones left. The dates stay.
void forgetCodes(Activity& activity);

/// A range of properties, which starts empty, and the period last used.
void askImoveisNoPeriodo(ParameterWindow& window, const QString& periodPrompt, ImoveisNoPeriodo& criteria);

} // namespace varenso
