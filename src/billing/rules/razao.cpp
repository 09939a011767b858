#include "billing/rules/razao.h"

namespace varenso {

Decimal signedValue(const Lancamento& line) {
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

std::optional<Lancamento> saldoAnterior(Store& store, int locador, Date date) {
    return store.select(BAL::chave_09, flagSaldo, locador).where(BAL::datapagamento < date).last();
}

} // namespace varenso
