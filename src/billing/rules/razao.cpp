/*
 * Gives the ledger its arithmetic and its standard queries. Signs come from the account group in
 * Totais::add alone, and the other sums go through it. Balance queries go by payment date in an
 * order that begins with the balance flag and the landlord, so ordinary lines and balance lines
 * are read apart.
 */
#include "billing/rules/razao.h"

#include "base/text.h"

namespace varenso {

Decimal signedValue(const Lancamento& line) {
    // Goes through Totais so that the sign rule stays in one place: an expense of 100 gives -100.
    Totais totais;
    totais.add(line);
    return totais.liquido();
}

bool isOnSlip(const Lancamento& line) {
    return line.tipolancamento == Tipo::recibo || line.tipolancamento == Tipo::transferido;
}

Where<Lancamento> onSlip() {
    return BAL::tipolancamento == Tipo::recibo || BAL::tipolancamento == Tipo::transferido;
}

Where<Lancamento> notBalanceAccount() {
    // Either match is enough to leave a line out, so number 999 is excluded in every group.
    return BAL::codigoconta_1 != contaSaldo.grupo && BAL::codigoconta_2 != contaSaldo.numero;
}

void Totais::add(const Lancamento& line) {
    if (line.codigoconta_1 == Grupo::receita)
        receitas += line.valor;
    else if (line.codigoconta_1 == Grupo::despesa)
        despesas += line.valor;
}

Totais totaisOf(const Query<Lancamento>& lines) {
    Totais totais;
    for (const Lancamento& line : lines)
        totais.add(line);
    return totais;
}

std::vector<int> distinctCodes(const Query<Lancamento>& lines, const Column<Lancamento, int>& column,
                               Range<int> range) {
    std::vector<int> codes;
    // Each seek jumps past all the lines of the last code found. With codes 3, 3, 7 and 12 and a
    // range of 1 to 10, it finds 3, then 7, then stops at 12. The step runs after the push, so
    // codes is never empty when back() is read.
    for (auto line = lines.where(column >= range.first).first(); line && column.of(*line) <= range.last;
         line = lines.where(column > codes.back()).first())
        codes.push_back(column.of(*line));
    return codes;
}

std::set<int> landlordsInLedger(Store& store, Range<int> range) {
    std::set<int> landlords;
    // The flag comes before the landlord in this order, so each flag needs its own pass; the set
    // merges landlords found in both.
    for (const QString& flag : {QString{}, flagSaldo})
        for (const int landlord : distinctCodes(store.select(BAL::chave_09, flag), BAL::codigocliente, range))
            landlords.insert(landlord);
    return landlords;
}

void post(Store& store, Lancamento& line) {
    try {
        store.insert(line);
    } catch (const Error& error) {
        throw Error{error.fault(),
                    QStringLiteral("%1\nImóvel %2, %3, conta %4/%5")
                        .arg(error.text(), zeroPadded(line.codigoimovel, 6), line.datareceita.toString(),
                             QString::number(line.codigoconta_1), zeroPadded(line.codigoconta_2, 3))};
    }
}

std::optional<Lancamento> saldoAnterior(Store& store, int locador, Date date) {
    // A balance dated on the day itself is not an earlier one, so it is left out.
    return store.select(BAL::chave_09, flagSaldo, locador).where(BAL::datapagamento < date).last();
}

Query<Lancamento> pagosNoPeriodo(Store& store, int locador, Range<Date> period) {
    return store.select(BAL::chave_09, QString{}, locador)
        .where(within(BAL::datapagamento, period) && BAL::valor != 0 &&
               BAL::codigoconta_2 != contaSaldo.numero);
}

Range<Date> periodoDoSaldo(Store& store, int locador, Date date) {
    const auto opening = saldoAnterior(store, locador, date);
    const auto closing =
        store.select(BAL::chave_09, flagSaldo, locador).where(BAL::datapagamento >= date).first();
    // Without an earlier balance the period starts on the first of the month. For 15/03 it ends on
    // 20/03 if the first balance is there, but on 31/03 if that balance is in May.
    if (!opening) {
        const Month month{date};
        return {month.firstDay(),
                closing ? std::min(closing->datapagamento, month.lastDay()) : month.lastDay()};
    }
    // The day after the opening balance avoids counting its payments twice: balances on 31/01 and
    // 29/02 give 01/02 to 29/02.
    return {opening->datapagamento + 1, closing ? closing->datapagamento : Date{31, 12, 9999}};
}

} // namespace varenso
