#pragma once

#include "bank/rules/boleto.h"
#include "bank/rules/posicoes.h"

namespace varenso {

class Report;

/// The fields of the banks' pre-printed slip, and the files that hold their positions.
const Formulario& formularioDoBoleto();

/// Fills in pre-printed forms: two for a property with rent lines in the range, and one for any other.
void Bloquetes_1(Store& store, const CriteriosBoletos& criterios, Report& report, Progress& progress);

} // namespace varenso
