/*
 * Adds up the ledger lines of a period by account in one pass, skipping those whose amount and
 * current balance are both zero.
 */
#include "statements/rules/gera_dados_acumulado.h"

namespace varenso {

SomasPorConta GeraDadosAcumulado(Store& store, Range<Date> periodo, Progress& progress) {
    const auto lines =
        store.select(BAL::chave_02)
            .where(within(BAL::datareceita, periodo) && (BAL::valor != 0 || BAL::saldoatual != 0));
    SomasPorConta sums;
    for (const Lancamento& line : progress.over(lines))
        sums[contaOf(line)] += line.valor;
    return sums;
}

} // namespace varenso
