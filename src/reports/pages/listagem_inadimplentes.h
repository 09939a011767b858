#pragma once

#include "base/date.h"

namespace varenso {

class Progress;
class Report;
class Store;

/// The slips due up to a date and still unpaid, by property. Only their principal is shown: what each
/// charges, what a part payment paid of it and what is still due.
void ListagemInadimplentes_1(Store& store, Date ate, Report& report, Progress& progress);

struct DebitosDoCliente {
    /// 0 stands for the properties that have no registered landlord.
    int cliente = 0;
    Date ate;
};

/// The same for the properties of one landlord.
void ListagemInadimplentesCli_1(Store& store, const DebitosDoCliente& criteria, Report& report,
                                Progress& progress);

} // namespace varenso
