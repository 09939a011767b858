#pragma once

#include "bank/rules/boleto.h"

namespace varenso {

class Report;

enum class ModeloDeBoleto { Plano, FrenteEVerso, Local };

/// The slips of a run.
struct Emitidos {
    /// In the order of their pages.
    std::vector<Boleto> impressos;
    /// Those that no bar code of the bank can carry, for a property code, an amount or a due date that does
    /// not fit it. The others print all the same.
    std::vector<Boleto> semCodigo;
};

/// Prints a slip on plain paper for each property that has rent lines in the range. It throws when the bank
/// agreement gives no slip a bar code.
///
/// It stores nothing: `GravaNossoNumero` comes first.
Emitidos BloquetesPlano_1(Store& store, const CriteriosBoletos& criterios, Report& report, Progress& progress,
                          ModeloDeBoleto modelo = ModeloDeBoleto::Plano);

/// Names the slips that did not print, and why.
QString semCodigoDeBarras(const std::vector<Boleto>& boletos);
/// Why one slip did not print, for a list of tenants: "Sem boleto: ...".
QString motivoSemCodigo(const Boleto& boleto);

} // namespace varenso
