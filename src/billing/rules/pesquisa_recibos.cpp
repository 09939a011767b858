#include "billing/rules/pesquisa_recibos.h"

#include "billing/rules/plano_de_contas.h"
#include "billing/rules/recibos.h"
#include "core/lookups.h"

namespace varenso {
namespace {

/// The landlord's net from the first of the month up to the date, paid or not.
Decimal monthToDate(Store& store, const LocacaoNaData& selecao) {
    if (!selecao.data)
        return 0;
    const Range<Date> days{Month{selecao.data}.firstDay(), selecao.data};
    return totaisOf(store.select(BAL::chave_05, "", selecao.locador()).where(within(BAL::datareceita, days)))
        .liquido();
}

/// The chosen tenant, unless the line was given another property that has a tenant of its own.
Locatario tenantOf(Store& store, const Lancamento& line, const LocacaoNaData& selecao) {
    if (line.codigoimovel == selecao.imovel())
        return selecao.locatario;
    return currentTenant(store, line.codigoimovel).value_or(selecao.locatario);
}

} // namespace

Lancamento LocacaoNaData::newLine() const {
    return {.datareceita = data, .codigocliente = locador(), .codigoimovel = imovel()};
}

void completeLine(Store& store, Lancamento& line) {
    line.descricao = descricaoDaConta(store, contaOf(line));
    line.anomes = Month{line.datareceita}.yearFirst();
}

Query<Lancamento> EdicaoDeRecibos::lines(Store& store) const {
    const auto due = modo == Cobranca ? BAL::datareceita >= selecao.data : BAL::datareceita == selecao.data;
    return store.select(BAL::chave_01, selecao.imovel())
        .where(due && notBalanceAccount() && BAL::tipolancamento == Tipo::recibo);
}

Decimal EdicaoDeRecibos::liquido(Store& store) const {
    return EdicaoDeRecibos{Atrasados, selecao}.totais(store).liquido();
}

Fields EdicaoDeRecibos::obrigatorios() const {
    // A line without its account has no description on the slip and no side in the totals.
    static constexpr const Field* cobranca[] = {&BAL::codigoimovel, &BAL::datareceita, &BAL::codigoconta_1,
                                                &BAL::codigoconta_2};
    static constexpr const Field* atrasados[] = {&BAL::codigoimovel, &BAL::datareceita, &BAL::codigoconta_1,
                                                 &BAL::codigoconta_2, &BAL::valor};
    return modo == Cobranca ? Fields{cobranca} : Fields{atrasados};
}

bool EdicaoDeRecibos::grava(Store& store, Lancamento& line) const {
    checkFilled(line, obrigatorios());
    const Locatario tenant = tenantOf(store, line, selecao);
    line.codigocliente = tenant.cliente;
    line.sequencia = tenant.sequenciai;
    line.tipolancamento = Tipo::recibo;
    completeLine(store, line);
    if (isAsStored(store, line))
        return false;

    if (line.codigoconta_1 == Grupo::receita || line.codigoconta_1 == Grupo::despesa)
        line.saldoatual = monthToDate(store, selecao) + signedValue(line);
    if (line.isStored())
        AlteraRecibo(store, line);
    else
        IncluiRecibo(store, line);
    return true;
}

} // namespace varenso
