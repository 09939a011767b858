#pragma once

#include "ui/kit/session.h"

namespace varenso {

Task<> ListagemInadimplentes(Activity& activity);
Task<> ListagemInadimplentesCli(Activity& activity);

} // namespace varenso
