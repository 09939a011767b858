/*
 * Copies the ledger lines of one month into another for the accounts that the chart marks as
 * carried, then totals the slips that the copies fall on. The target month is refused beforehand
 * if it already holds a line of such an account, so a second run does not double the entries. The
 * copies are redated and merged in memory, and only then posted and totalled in one transaction.
 * The bills to pay have the same check, by due date.
 */
#include "billing/rules/transfere_lancamentos_bala.h"

#include "billing/rules/plano_de_contas.h"
#include "billing/rules/recibos.h"

namespace varenso {
namespace {

template <class R>
void refuseIfAnyCarried(Store& store, const Query<R>& rows, Progress& progress) {
    progress.setText("Verifica se Pode Transferir. Aguarde...");
    const PlanoDeContas plano{store};
    for (const R& row : progress.over(rows))
        if (plano.isCarried(contaOf(row)))
            throw Error::refusal("O transporte já foi efetuado.\nVocê não pode prosseguir.", "ATENÇÃO");
}

Query<Lancamento> linesDatedIn(Store& store, Month month) {
    // Lines are picked by `datareceita`, the date that also identifies their slip, and not by
    // `anomes`.
    return store.select(BAL::chave_02).where(within(BAL::datareceita, month.days()));
}

Lancamento carriedInto(Month month, Lancamento line) {
    line.datareceita = sameDayIn(month, line.datareceita);
    line.anomes = month.yearFirst();
    // `periodo` is one month behind: a copy carried into March has March in `anomes` and February
    // here.
    line.periodo = (month - 1).monthFirst();
    line.datapagamento = {};
    return line;
}

/// The last days of a long month all fall on the last of a shorter one, where a property can have only one
/// line to an account. Those of one landlord and type are added up; any others clash when posted.
std::vector<Lancamento> mergedByDay(const std::vector<Lancamento>& copies) {
    std::vector<Lancamento> merged;
    std::map<std::tuple<Recibo, CodigoConta, int, QString>, std::size_t> places;
    for (const Lancamento& copy : copies) {
        // `merged.size()` is the place a new copy is about to take. The map holds places rather
        // than pointers, because the vector may move its elements as it grows. Carried into a
        // February of 28 days, lines of 50 from 30 and 31 January share a key and become one line
        // of 100.
        const auto [place, isNew] = places.try_emplace(
            {reciboOf(copy), contaOf(copy), copy.codigocliente, copy.tipolancamento}, merged.size());
        if (isNew)
            merged.push_back(copy);
        else
            merged[place->second].valor += copy.valor;
    }
    return merged;
}

} // namespace

Date sameDayIn(Month month, Date date) {
    // Into April, the 31st becomes the 30th and the 15th stays the 15th.
    return std::min(Date{date.day(), month.month(), month.year()}, month.lastDay());
}

void TransferenciaDeMes::proposeDestino() {
    if (origem.isValid())
        destino = origem + 1;
}

void TransferenciaDeMes::check() const {
    checkMonth(origem);
    checkMonth(destino);
}

void VerificaTransporteBalancete(Store& store, Month destino, Progress& progress) {
    refuseIfAnyCarried(store, linesDatedIn(store, destino), progress);
}

void VerificaTransporteContas(Store& store, Month destino, Progress& progress) {
    refuseIfAnyCarried(store, store.select<ContaPagar>().where(within(CON::vencimento, destino.days())),
                       progress);
}

void TransfereBalancete(Store& store, const TransferenciaDeMes& criteria, Progress& progress) {
    criteria.check();
    VerificaTransporteBalancete(store, criteria.destino, progress);

    progress.setText("Transferindo Balancete.");
    const PlanoDeContas plano{store};
    std::vector<Lancamento> copies;
    for (const Lancamento& line : progress.over(linesDatedIn(store, criteria.origem)))
        if (plano.isCarried(contaOf(line)))
            copies.push_back(carriedInto(criteria.destino, line));
    copies = mergedByDay(copies);

    Transaction transaction{store};
    // Slips are gathered while posting and totalled once each afterwards, as a total taken earlier
    // would miss the copies still to come.
    std::set<Recibo> slips;
    for (Lancamento& copy : progress.over(std::move(copies))) {
        post(store, copy);
        if (isOnSlip(copy))
            slips.insert(reciboOf(copy));
    }
    progress.setText("Transferindo Inadimplentes.");
    for (const Recibo recibo : progress.over(std::move(slips)))
        Retotal(store, recibo);
    transaction.commit();
}

} // namespace varenso
