#pragma once

#include "ledger/rules/criterios_do_razao.h"

namespace varenso {

class Progress;
class Report;
class Store;

/// The ledger's lines, paid or not, by date and landlord, with the debits and the credits of each date.
void ListagemConferencia_1(Store& store, const CriteriosDoRazao& criteria, Report& report,
                           Progress& progress);

} // namespace varenso
