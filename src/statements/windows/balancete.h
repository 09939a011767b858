#pragma once

#include "statements/rules/demonstrativo.h"
#include "ui/kit/session.h"

namespace varenso {

Task<> Balancete(Activity& activity);
Task<> BalanceteAdi(Activity& activity);

/// Runs `GravaArquivoTrabalhoAdi` under its progress window. Nothing when it failed or was cancelled.
Task<std::optional<Demonstrativos>> gatherAdicionais(Activity& activity, CriteriosDoRazao criteria,
                                                     OrdemDasLinhas ordem);

} // namespace varenso
