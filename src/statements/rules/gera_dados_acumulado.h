#pragma once

#include "base/progress.h"
#include "billing/rules/razao.h"

#include <map>

namespace varenso {

using SomasPorConta = std::map<CodigoConta, Decimal>;

/// The lines dated in the period, paid or not, added up with the sign that they have in the ledger.
SomasPorConta GeraDadosAcumulado(Store& store, Range<Date> periodo, Progress& progress);

} // namespace varenso
