/*
 * Keeps the marks that close a landlord's month and refuses postings that would alter such a
 * month. Marks are stored with the month typed month first and again year first; the searches go
 * by the second form, which gravaFechamento derives at each save. Both forms of recusaMesFechado
 * end in mesFechado, which passes over marks that are not flagged closed.
 */
#include "billing/rules/fechamento_mes.h"

#include "base/text.h"
#include "billing/rules/razao.h"
#include "core/integrity.h"

namespace varenso {

Fecha novoFechamento() {
    return {.flag = SituacaoDoMes::fechado};
}

void gravaFechamento(Store& store, Fecha& mark) {
    checkFilled(mark, obrigatoriosDoFechamento);
    const Month month = Month::fromMonthFirst(mark.periodo);
    checkMonth(month);
    // Year first, text sorts by time: "202312" comes before "202401", while "122023" would come
    // after "012024". The caller's mark is changed too.
    mark.periodoinvertido = month.yearFirst();
    if (mark.isStored())
        UpdateWithIntegrity(store, mark);
    else
        store.insert(mark);
}

std::optional<Fecha> procuraFechamento(Store& store, int locador, const QString& periodo) {
    if (locador == 0)
        return std::nullopt;
    // Turns "032024" into "202403" to match the key. The search starts there and does not stop at
    // the landlord, so the mark found may belong to a later one.
    return store.select(FEC::chave_01).from({locador, periodo.mid(2) + periodo.left(2)}).first();
}

std::optional<Fecha> mesFechado(Store& store, Range<int> locadores, Range<Month> months) {
    return store.select(FEC::chave_01)
        .where(within(FEC::empresa, locadores) && FEC::flag == SituacaoDoMes::fechado &&
               within(FEC::periodoinvertido, {months.first.yearFirst(), months.last.yearFirst()}))
        .first();
}

bool hasClosedMonth(Store& store, Range<int> locadores, Range<Month> months) {
    return mesFechado(store, locadores, months).has_value();
}

void recusaMesFechado(Store& store, int locador, Date pagamento) {
    // An unpaid line belongs to no month's balance yet.
    if (!pagamento)
        return;
    const Month month{pagamento};
    if (hasClosedMonth(store, {locador, locador}, {month, month}))
        throw Error::refusal(
            QStringLiteral("O mês %1 do cliente %2 está fechado: o seu saldo não pode mudar.\n"
                           "Você pode reabri-lo em \"%3\".")
                .arg(month.toString(), zeroPadded(locador, 6), caminhoDoFechamento),
            "Aviso");
}

void recusaMesFechado(Store& store, const Lancamento& line) {
    if (line.flagsaldo != flagSaldo)
        recusaMesFechado(store, static_cast<int>(line.codigocliente), line.datapagamento);
}

} // namespace varenso
