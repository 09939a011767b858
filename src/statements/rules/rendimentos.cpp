/*
 * Sorts the lines paid under one lease in a year into monthly totals, by the classification of
 * their account.
 */
#include "statements/rules/rendimentos.h"

namespace varenso {

Rendimentos rendimentosOf(Store& store, const PlanoDeContas& plano, const Locatario& lease, int ano) {
    Rendimentos income;
    // Leaves before any date is built from a year that the calendar does not take.
    if (!Month{1, ano}.isValid())
        return income;
    const auto paid = store.select(BAL::chave_09, "", lease.cliente)
                          .where(within(BAL::datapagamento, {Date{1, 1, ano}, Date{31, 12, ano}}) &&
                                 BAL::codigoimovel == lease.codigoimov && BAL::sequencia == lease.sequenciai);
    for (const Lancamento& line : paid) {
        const QString& classificacao = plano[contaOf(line)].classificacao;
        // Months count from 1 and the arrays from 0, so a payment in March goes to index 2.
        const int month = line.datapagamento.month() - 1;
        // Lines of other classifications fall through the chain and count nowhere.
        if (classificacao == Classificacao::aluguel)
            income.aluguel.at(month) += line.valor;
        else if (classificacao == Classificacao::irrf)
            income.irrf.at(month) += line.valor;
        else if (classificacao == Classificacao::comissao)
            income.comissao.at(month) += line.valor;
        else if (classificacao == Classificacao::carneLeao)
            income.temCarneLeao = line.valor > 0;
    }
    return income;
}

} // namespace varenso
