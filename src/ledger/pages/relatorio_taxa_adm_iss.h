#pragma once

#include "ledger/rules/criterios_do_razao.h"

namespace varenso {

class Progress;
class Report;
class Store;

/// The administration fee and ISS that the month's last calculation found for each property.
void RelatorioTaxaADM_ISS_1(Store& store, const MesDeReferencia& referencia, Report& report,
                            Progress& progress);

} // namespace varenso
