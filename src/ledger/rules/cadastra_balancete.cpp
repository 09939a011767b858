#include "ledger/rules/cadastra_balancete.h"

#include "billing/rules/recibos.h"
#include "core/integrity.h"
#include "core/lookups.h"

namespace varenso {
namespace {

bool staysOnItsProperty(Store& store, const Lancamento& line) {
    const auto stored = line.isStored() ? store.reread(line) : std::nullopt;
    return stored && stored->codigoimovel == line.codigoimovel;
}

/// A line keeps its landlord, who may since have sold the property, unless it is new or has moved.
void bookToTenant(Store& store, Lancamento& line) {
    const auto tenant = currentTenant(store, line.codigoimovel);
    line.sequencia = tenant ? tenant->sequenciai : 0;
    if (tenant && !staysOnItsProperty(store, line))
        line.codigocliente = tenant->cliente;
}

} // namespace

std::optional<LocacaoNaData> selecionaBalancete(Store& store, int imovel, Date data) {
    if (const auto tenant = currentTenant(store, imovel))
        return LocacaoNaData{*tenant, data};
    return std::nullopt;
}

Query<Lancamento> linhasDoBalancete(Store& store, const LocacaoNaData& selecao) {
    return store.select(BAL::chave_04, selecao.data, selecao.imovel())
        .where(BAL::codigocliente == selecao.locador() && notBalanceAccount());
}

Totais totaisDoBalancete(Store& store, const LocacaoNaData& selecao) {
    return totaisOf(
        store.select(BAL::chave_01, selecao.imovel(), selecao.data).where(BAL::flagsaldo != flagSaldo));
}

bool gravaBalancete(Store& store, Lancamento& line) {
    checkFilled(line, obrigatoriosDoBalancete);
    bookToTenant(store, line);
    completeLine(store, line);
    if (isAsStored(store, line))
        return false;

    if (!line.isStored())
        store.insert(line);
    else if (isOnSlip(line))
        AlteraRecibo(store, line);
    else
        UpdateWithIntegrity(store, line);
    return true;
}

void excluiBalancete(Store& store, const Lancamento& line) {
    if (isOnSlip(line))
        ExcluiRecibo(store, line);
    else
        DeleteWithIntegrity(store, line);
}

} // namespace varenso
