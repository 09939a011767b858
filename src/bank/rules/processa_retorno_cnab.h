#pragma once

#include "bank/rules/cnab/retorno.h"
#include "base/progress.h"

namespace varenso {

class Store;

struct CriteriosRetorno {
    QString arquivo;
    BancoRetorno banco = BancoRetorno::Itau;
};

/// Gives each charge that the bank's return file reports as paid its payment date, and changes nothing else.
/// It cannot be cancelled. After a failure the same file may simply be read again.
void ProcessaRetornoCNAB(Store& store, const CriteriosRetorno& criterios, Progress& progress);

} // namespace varenso
