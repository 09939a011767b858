#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Lists the chart of accounts. Its command is "PlanoDeContas", which in code names the chart itself.
Task<> ListagemPlanoDeContas(Activity& activity);

} // namespace varenso
