/*
 * Deletes unpaid slip lines in two passes: it first gathers the slips that have such lines due
 * from the first day of the month on, then works through them in batches, one whole slip at a
 * time. Each slip loses its unpaid lines, then any total left without lines, and is totalled again
 * last.
 */
#include "billing/rules/exclusao_cobranca.h"

#include "billing/rules/recibos.h"
#include "store/batches.h"

namespace varenso {
namespace {

Where<Lancamento> unpaid() {
    return BAL::datapagamento == Date{};
}

std::vector<Recibo> slipsWithUnpaidLines(Store& store, const ImoveisNoMes& criteria, Progress& progress) {
    const auto lines = store.select(BAL::chave_04)
                           .where(BAL::datareceita >= criteria.mes.firstDay() &&
                                  within(BAL::codigoimovel, criteria.imoveis) && onSlip() && unpaid());
    // A slip with several unpaid lines is gathered once, and the list is complete before the first
    // deletion.
    std::set<Recibo> slips;
    for (const Lancamento& line : progress.over(lines))
        slips.insert(reciboOf(line));
    return {slips.begin(), slips.end()};
}

/// A carried line is never stamped with a payment date: it is paid when its slip is.
bool isSettled(Store& store, Recibo recibo) {
    const auto total = totalsOf(store, recibo).first();
    return total && total->data_pagamento;
}

void deleteUnpaidLines(Store& store, Recibo recibo) {
    auto doomed = linesOf(store, recibo).where(unpaid());
    // On a settled slip, a carried line without a payment date is already paid, so the deletion is
    // narrowed to type R.
    if (isSettled(store, recibo))
        doomed = doomed.where(BAL::tipolancamento == Tipo::recibo);
    try {
        doomed.remove();
    } catch (const Error& error) {
        throw error.as(31, "Delete", "Process:View");
    }
    // This looks for lines of any kind, so one paid line is enough to keep the totals.
    if (!linesOf(store, recibo).exists())
        for (const Inadimplente& total : totalsOf(store, recibo).all())
            if (!recordsSettlement(total))
                store.remove(total);
    Retotal(store, recibo);
}

} // namespace

void ExcluiCobrancaProcesso(Store& store, const ImoveisNoMes& criteria, Progress& progress) {
    criteria.check();
    progress.setText("Excluindo Cobrança. Aguarde.");
    std::vector<Recibo> slips = slipsWithUnpaidLines(store, criteria, progress);
    inBatches(store, slips, progress, [&](Recibo recibo) { deleteUnpaidLines(store, recibo); });
}

} // namespace varenso
