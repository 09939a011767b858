#pragma once

#include "bank/rules/boleto.h"

namespace varenso {

class Report;

enum class ModeloDeBoleto { Plano, FrenteEVerso, Local };

/// Prints a slip on plain paper for each property that has rent lines in the range, and gives those slips in
/// the order of their pages. It throws at the first slip that a bank would not take.
///
/// It stores nothing: `GravaNossoNumero` comes first.
std::vector<Boleto> BloquetesPlano_1(Store& store, const CriteriosBoletos& criterios, Report& report,
                                     Progress& progress, ModeloDeBoleto modelo = ModeloDeBoleto::Plano);

} // namespace varenso
