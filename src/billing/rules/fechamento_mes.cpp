#include "billing/rules/fechamento_mes.h"

#include "core/integrity.h"

namespace varenso {

Fecha novoFechamento() {
    return {.flag = SituacaoDoMes::fechado};
}

void gravaFechamento(Store& store, Fecha& mark) {
    checkFilled(mark, obrigatoriosDoFechamento);
    const Month month = Month::fromMonthFirst(mark.periodo);
    checkMonth(month);
    mark.periodoinvertido = month.yearFirst();
    if (mark.isStored())
        UpdateWithIntegrity(store, mark);
    else
        store.insert(mark);
}

std::optional<Fecha> procuraFechamento(Store& store, int locador, const QString& periodo) {
    if (locador == 0)
        return std::nullopt;
    return store.select(FEC::chave_01).from({locador, periodo.mid(2) + periodo.left(2)}).first();
}

bool hasClosedMonth(Store& store, Range<int> locadores, Range<Month> months) {
    return store.select(FEC::chave_01)
        .where(within(FEC::empresa, locadores) && FEC::flag == SituacaoDoMes::fechado &&
               within(FEC::periodoinvertido, {months.first.yearFirst(), months.last.yearFirst()}))
        .exists();
}

} // namespace varenso
