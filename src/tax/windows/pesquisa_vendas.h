#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// The sales that the agency brokered, by year and sequence.
Task<> Pesquisa_vendas(Activity& activity);

} // namespace varenso
