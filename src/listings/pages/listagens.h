#pragma once

#include "base/progress.h"
#include "print/report.h"
#include "store/store.h"

namespace varenso {

/// Landlords, and active tenants, by name. The range ignores case and accents.
void ListagemClientes_1(Store& store, const Range<QString>& nomes, Report& report, Progress& progress);
void ListagemLocatarios_1(Store& store, const Range<QString>& nomes, Report& report, Progress& progress);

void ListagemImoveis_1(Store& store, const Range<int>& imoveis, Report& report, Progress& progress);
/// A line for each present or former tenant's row, under its landlord.
void ClientesComImoveis_1(Store& store, const Range<int>& clientes, Report& report, Progress& progress);

} // namespace varenso
