#include "reports/rules/gera_trabalho_cobranca.h"

#include "base/progress.h"
#include "billing/rules/plano_de_contas.h"
#include "core/tables/work.h"
#include "reports/cross_tab/cross_tab.h"

namespace varenso {

void GeraTrabalhoCobranca(Store& store, const ImoveisNoPeriodo& criteria, Store& work, Progress& progress) {
    work.drop(WOR_1::table);
    work.create(WOR_1::table);

    const PlanoDeContas plano{store};
    const auto charges =
        store.select(BAL::chave_04)
            .where(within(BAL::datareceita, criteria.periodo) &&
                   within(BAL::codigoimovel, criteria.imoveis) && BAL::tipolancamento == Tipo::recibo);
    Transaction transaction{work};
    for (const Lancamento& line : progress.over(charges))
        work.insert(Work1{.codigoimov = line.codigoimovel,
                          .conta = plano[contaOf(line)].descricao,
                          .valor = line.valor,
                          .liquido = signedValue(line)});
    transaction.commit();
}

void carregaGrade(Store& work, CrossTab& grade, Progress& progress) {
    for (const Work1& row : progress.over(work.select<Work1>()))
        grade.add(row.codigoimov, row.conta, row.valor, row.liquido);
}

} // namespace varenso
