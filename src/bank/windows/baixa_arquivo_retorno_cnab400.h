#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// Settles the charges that a bank's return file reports as paid.
Task<> BaixaArquivoRetornoCNAB400(Activity& activity);

} // namespace varenso
