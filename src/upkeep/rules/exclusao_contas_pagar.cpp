/*
 * Picks the bills whose due date lies in the range and whose settlement date is filled, and
 * deletes them in batches.
 */
#include "upkeep/rules/exclusao_contas_pagar.h"

#include "core/tables/payables.h"
#include "upkeep/rules/delete_all.h"

namespace varenso {

void ExcluiContasPagas(Store& store, Range<Date> vencimentos, Progress& progress) {
    const auto pagas =
        store.select<ContaPagar>().where(within(CON::vencimento, vencimentos) && CON::data_baixa != Date{});
    deleteAll(store, pagas.orderBy({CON::vencimento}), progress);
}

} // namespace varenso
