#pragma once

#include "base/range.h"

namespace varenso {

class Progress;
class Report;
class Store;

/// Where each landlord's balance is to be sent. The sheet has no amounts.
void EntregaDeSaldos_1(Store& store, const Range<int>& clientes, Report& report, Progress& progress);
/// The same for the landlords' additional owners, in the order of their own codes.
void EntregaDeSaldosAdi_1(Store& store, const Range<int>& clientes, Report& report, Progress& progress);

} // namespace varenso
