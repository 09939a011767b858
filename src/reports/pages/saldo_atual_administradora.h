/*
 * Declares the page that prints the agency's balance from figures worked out beforehand.
 */
#pragma once

#include "reports/rules/gera_saldos_administradora.h"

namespace varenso {

class Report;

void SaldoAtualAdministradora_2(Store& store, const SaldoDaAdministradora& saldo, Report& report,
                                Progress& progress);

} // namespace varenso
