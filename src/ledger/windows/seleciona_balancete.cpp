/*
 * Asks for a let property and a date and opens a browse on them, again and again until the window
 * is left. Two entry points share this loop and differ in the `Selecao` that they pass. The
 * property and date are kept in the session's `LastCriteria`, so either entry point starts from
 * what was last confirmed.
 */
#include "ledger/windows/seleciona_balancete.h"

#include "audit/windows/audit_keys.h"
#include "billing/windows/pesquisa_recibos.h"
#include "core/lookups.h"
#include "ledger/rules/cadastra_balancete.h"
#include "ledger/windows/pesquisa_balancete.h"
#include "registers/windows/pesquisa_locatarios.h"
#include "ui/kit/window.h"
#include "ui/memory/last_criteria.h"

namespace varenso {
namespace {

/// A property that has a tenant, named by the tenant's address and chosen among the tenants.
const CodeLookup lookupImovelLocado{[](Store& store, int imovel) {
                                        // A property without a current tenant gives no value,
                                        // rather than an empty address.
                                        const auto tenant = currentTenant(store, imovel);
                                        return tenant ? std::optional{tenant->endereco} : std::nullopt;
                                    },
                                    [](Activity& activity, int imovel) -> Task<std::optional<int>> {
                                        const auto tenant = co_await PesquisaLocatarios(
                                            activity, Locatario{.codigoimov = imovel});
                                        // The choice is made among tenants, so the tenant's row is
                                        // turned back into a property code; leaving without a
                                        // choice gives none.
                                        co_return tenant ? std::optional{tenant->codigoimov} : std::nullopt;
                                    }};

// What sets one entry point apart from the other.
struct Selecao {
    QString procedure;
    QString dicaDoImovel;
    // When empty, the window gets no note.
    QString nota;
    Task<> (*browse)(Activity&, LocacaoNaData);
};

// Takes `selecao` by value because the entry points return this task without awaiting it: a
// reference to their temporary would dangle once they return.
Task<> selecionaDataALancar(Activity& activity, Selecao selecao) {
    auto& last = activity.session().remembered<LastCriteria>();
    // Only the first code of the shared range is read here and written below; its end stays as it
    // was.
    int imovel = last.imoveis.first;
    Date data = last.dia;
    ParameterWindow window{
        activity, {.procedure = selecao.procedure, .title = "Seleciona Data a Lançar", .guarded = true}};
    window.code("Imóvel:", imovel, lookupImovelLocado).required().tip(selecao.dicaDoImovel);
    window.controls().back()->named("?LOCT:ENDERECO");
    // Without a current tenant, a blank `Locatario` stands in, so that there is a row to build the
    // keys from.
    offerFieldHistory(window,
                      [&] { return AuditKeys{currentTenant(window.store(), imovel).value_or(Locatario{})}; });
    window.entry("Data:", data).required();
    if (!selecao.nota.isEmpty())
        window.note(selecao.nota);

    while (co_await window.accepted()) {
        // Stored before the lookup, so the entries are remembered even if no browse opens.
        last.imoveis.first = imovel;
        last.dia = data;
        // When nothing is found for the pair, the browse is skipped and the window asks again, as
        // it does after a browse.
        if (const auto locacao = selecionaBalancete(activity.store(), imovel, data))
            co_await selecao.browse(activity, *locacao);
        window.focusFirst();
    }
}

} // namespace

Task<> SelecionaBalancete(Activity& activity) {
    return selecionaDataALancar(
        activity,
        {.procedure = "SelecionaBalancete", .dicaDoImovel = "Limite menor", .browse = PesquisaBalancete});
}

Task<> LimitaRecibos_1(Activity& activity) {
    return selecionaDataALancar(
        activity,
        {.procedure = "LimitaRecibos_1",
         .dicaDoImovel = "Código do imóvel",
         .nota =
             "Atenção: Está opção é para permitir lançamentos atrasados sem que haja modificação nos saldos, "
             "ou seja, é para quando se deseja incluir meses anteriores ao mês em que o sistema foi iniciado, "
             "fazendo com que esses lançamentos apareçam no Informe de Rendimentos ao final do ano.",
         .browse = PesquisaRecibos_atra});
}

} // namespace varenso
