/*
 * Builds the bill queries shared by reports, cheques and the header's window, and checks due dates
 * against a period.
 */
#include "payables/rules/contas_pagar.h"

#include "base/text.h"

namespace varenso {

Query<ContaPagar> contasComData(Store& store, const DataDaConta& data, Range<Date> datas) {
    return store.select<ContaPagar>().where(within(data, datas) && data != Date{});
}

Query<ContaPagar> itensDe(Store& store, const Pagamento& pagamento) {
    return store.select(CON::chave_02, pagamento.adm, pagamento.periodo);
}

QString objecaoAoVencimento(Date vencimento, const QString& periodo) {
    const QString objecao = "O %1 informado deve ser %2. Digite corretamente !";
    // For "202612" the month is "12" and the year "2026". The month is tested first, so 15/01/2027
    // is refused for its month alone.
    if (const QString mes = periodo.mid(4); zeroPadded(vencimento.month(), 2) != mes)
        return objecao.arg("mês", mes);
    if (const QString ano = periodo.left(4); zeroPadded(vencimento.year(), 4) != ano)
        return objecao.arg("ano", ano);
    return {};
}

} // namespace varenso
