#pragma once

#include "base/progress.h"
#include "core/tables/ledger.h"
#include "store/store.h"

namespace varenso {

struct FaixaDeBoletos {
    Range<Date> vencimentos;
    Range<int> imoveis;
};

/// Stores the slip number of every charge in range that has ledger lines, paid or not. A charge keeps the
/// number it has when the bank has no rule, or when the new one would not fit.
///
/// It also corrects the account's check digit in the agency's record, where the bank has it calculated.
void GravaNossoNumero(Store& store, const FaixaDeBoletos& faixa, Progress& progress);
/// The same for charges chosen by the caller.
void GravaNossoNumero(Store& store, std::vector<Inadimplente> cobrancas, Progress& progress);

} // namespace varenso
