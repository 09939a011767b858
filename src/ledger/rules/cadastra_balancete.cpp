/*
 * Reads, writes and deletes the ledger lines that are posted by hand for one property and date.
 * Saving checks the required fields, books the line to the current tenant, completes it, and
 * writes only if something differs from the stored row. Lines that belong to a slip are passed to
 * the slip routines; the others must first pass the check for closed months.
 */
#include "ledger/rules/cadastra_balancete.h"

#include "billing/rules/fechamento_mes.h"
#include "billing/rules/recibos.h"
#include "core/integrity.h"
#include "core/lookups.h"

namespace varenso {
namespace {

// False for a new line, and also for one whose stored row has gone in the meantime; bookToTenant
// then takes the landlord from the current tenant.
bool staysOnItsProperty(Store& store, const Lancamento& line) {
    const auto stored = line.isStored() ? store.reread(line) : std::nullopt;
    return stored && stored->codigoimovel == line.codigoimovel;
}

/// A line keeps its landlord, who may since have sold the property, unless it is new or has moved.
void bookToTenant(Store& store, Lancamento& line) {
    const auto tenant = currentTenant(store, line.codigoimovel);
    // Without a tenant the sequence becomes 0 and the landlord on the line is left as it is.
    line.sequencia = tenant ? tenant->sequenciai : 0;
    if (tenant && !staysOnItsProperty(store, line))
        line.codigocliente = tenant->cliente;
}

/// The line, both as it is stored and as it is to be, must lie outside the landlord's closed months.
void refuseInClosedMonth(Store& store, const Lancamento& line) {
    recusaMesFechado(store, line);
    // Checking the new state alone would let a line be moved out of a closed month: one stored in
    // a closed March and redated to an open April is refused here.
    if (const auto stored = line.isStored() ? store.reread(line) : std::nullopt)
        recusaMesFechado(store, *stored);
}

} // namespace

std::optional<LocacaoNaData> selecionaBalancete(Store& store, int imovel, Date data) {
    if (const auto tenant = currentTenant(store, imovel))
        return LocacaoNaData{*tenant, data};
    return std::nullopt;
}

Query<Lancamento> linhasDoBalancete(Store& store, const LocacaoNaData& selecao) {
    // The landlord is part of the condition, so lines of the same property and day booked to
    // someone else are left out, though totaisDoBalancete counts them.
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
    // The comparison comes after booking and completing, so it sees the line exactly as it would
    // be written, including the values filled in here.
    if (isAsStored(store, line))
        return false;

    // Only a stored line can be changed through its slip. It returns before the closed-month check
    // below, which covers just the lines written directly.
    if (line.isStored() && isOnSlip(line)) {
        AlteraRecibo(store, line);
        return true;
    }
    refuseInClosedMonth(store, line);
    if (line.isStored())
        UpdateWithIntegrity(store, line);
    else
        store.insert(line);
    return true;
}

void excluiBalancete(Store& store, const Lancamento& line) {
    if (isOnSlip(line)) {
        ExcluiRecibo(store, line);
        return;
    }
    refuseInClosedMonth(store, line);
    DeleteWithIntegrity(store, line);
}

} // namespace varenso
