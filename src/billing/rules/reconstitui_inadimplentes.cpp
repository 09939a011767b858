/*
 * Repairs the slip totals of a month in two passes that select alike: the distinct slips with a
 * line booked in that month for the chosen properties. The first pass leaves at most one total to
 * a slip, and the second sums the lines again into it. The order matters, because `Retotal`
 * corrects only the first total it finds and would leave a duplicate as it was. Both gather their
 * slips before they open the transaction.
 */
#include "billing/rules/reconstitui_inadimplentes.h"

#include "base/text.h"
#include "billing/rules/recibos.h"

namespace varenso {
namespace {

std::set<Recibo> slipsBooked(Store& store, const ImoveisNoMes& criteria) {
    // A set, so that a slip with several lines in the month is handled once.
    std::set<Recibo> slips;
    for (const int imovel : distinctCodes(store.select(BAL::chave_06), BAL::codigoimovel, criteria.imoveis))
        for (const Lancamento& line :
             store.select(BAL::chave_06, imovel, criteria.mes.yearFirst()).where(onSlip()))
            slips.insert(reciboOf(line));
    return slips;
}

/// The total that stays is the paid one, if any is. It inherits a number when it has none.
void mergeTotals(Store& store, Recibo recibo) {
    auto totals = totalsOf(store, recibo).orderBy({descending(INA::data_pagamento)}).all();
    for (std::size_t i = 1; i < totals.size(); ++i) {
        // The number is copied before its total is removed. With numbers "", "" and "7", the first
        // total ends up with "7"; once it has one, later numbers go with their totals.
        if (totals.front().nossonumero.isEmpty())
            store.set(totals.front(), INA::nossonumero, totals[i].nossonumero);
        store.remove(totals[i]);
    }
}

} // namespace

void ExcluiInadimplentesProcesso(Store& store, const ImoveisNoMes& criteria, Progress& progress) {
    criteria.check();
    progress.setText("Excluindo Inadimplentes...");
    std::set<Recibo> slips = slipsBooked(store, criteria);

    Transaction transaction{store};
    for (const Recibo recibo : progress.over(std::move(slips)))
        mergeTotals(store, recibo);
    transaction.commit();
}

void ReconstituiInadimplentesProcesso(Store& store, const ImoveisNoMes& criteria, Progress& progress) {
    criteria.check();
    progress.setText("Reconstituindo Inadimplentes...");
    std::set<Recibo> slips = slipsBooked(store, criteria);

    // Counted now, because the loop below moves the set away.
    const auto rebuilt = std::ssize(slips);
    Transaction transaction{store};
    for (const Recibo recibo : progress.over(std::move(slips)))
        Retotal(store, recibo);
    transaction.commit();

    const QString month = criteria.mes.toString();
    progress.setSummary(
        rebuilt == 0 ? "Nenhum boleto de " + month + " nos imóveis do intervalo: nenhum total refeito."
                     : QString{"%1 de %2 de %3."}.arg(rebuilt == 1 ? "Total refeito" : "Totais refeitos",
                                                      counted(rebuilt, u"boleto", u"boletos"), month));
}

} // namespace varenso
