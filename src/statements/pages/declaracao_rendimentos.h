#pragma once

#include "base/date.h"

namespace varenso {

class Progress;
class Report;
class Store;

struct CriteriosDaDeclaracao {
    Range<int> clientes;
    int anoBase = 0;
    /// The place and date above the signature.
    QString local;
    Date data;
};

/// A letter for each lease of the landlords, past or present, on a page of its own.
void DeclaracaoRendimentos_1(Store& store, const CriteriosDaDeclaracao& criteria, Report& report,
                             Progress& progress);

} // namespace varenso
