/*
 * Describes the listing of administration expenses for a period and leaves selecting and printing
 * to RelacaoDeLancamentos.
 */
#include "statements/pages/relacao_despesas.h"

#include "ledger/pages/paginas_do_razao.h"

namespace varenso {

void RelacaoDespesas_1(Store& store, const CriteriosDoRazao& criteria, Report& report, Progress& progress) {
    // Both account fields lead the order, which keeps the lines of one account together for its
    // total; within an account they go by property.
    const RelacaoDeLancamentos relacao{
        .heading = {.title = QStringLiteral("Relação de Despesas, de: %1 de: %2")
                                 .arg(criteria.periodo.first.toString(), criteria.periodo.last.toString()),
                    .subtitle = "Ref.: " + criteria.referencia.toString()},
        .classificacao = Classificacao::despesaAdm,
        .order = {BAL::codigoconta_1, BAL::codigoconta_2, BAL::codigoimovel},
        .totalDaConta = "Total da Conta:",
        .totalDoCliente = "Total do Cliente:"};
    relacao.print(store, criteria, report, progress);
}

} // namespace varenso
