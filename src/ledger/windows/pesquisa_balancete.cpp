/*
 * Lists the ledger lines of one property and date, with the owner's name above and the totals
 * below, and opens the entry form from the list. Lines and totals are both asked of the ledger
 * rules with the same `selecao`.
 */
#include "ledger/windows/pesquisa_balancete.h"

#include "audit/windows/audit_keys.h"
#include "billing/windows/partes.h"
#include "core/lookups.h"
#include "ledger/rules/cadastra_balancete.h"
#include "ledger/windows/cadastra_balancete.h"
#include "ui/kit/browse.h"

namespace varenso {

Task<> PesquisaBalancete(Activity& activity, LocacaoNaData selecao) {
    Totais totais;
    Browse<Lancamento> browse{activity, {"PesquisaBalancete", "Pesquisa BALANCETE", 12}};
    browse.display({}, [&] { return nomeDoLocador(browse.store(), selecao.locador()); })
        .bold()
        .named("?LOCD:NOMELOCADO");
    // The history offered here is the owner's; the entry form offers the property's.
    offerFieldHistory(browse, [&] { return AuditKeys{Locador{.codigoloca = selecao.locador()}}; });

    auto& list = browse.mainList();
    list.column("Imovel:", BAL::codigoimovel).column("Receita:", BAL::datareceita);
    colunaDescricao(list);
    list.column("Período:", BAL::periodo, pictures::month).column("Valor:", BAL::valor, pictureValor);
    list.column("Data do Pgto:", BAL::datapagamento);
    list.order({}, [&] { return linhasDoBalancete(browse.store(), selecao); }).setRowColour(amareloClaro);
    // The totals are asked anew on each selection instead of being summed from the list, and kept
    // in the local that the totals line reads.
    list.onSelect([&] { totais = totaisDoBalancete(browse.store(), selecao); });
    linhaDeTotais(browse, totais, "Líqüido:", [&] { return totais.liquido(); });

    browse.neverSelects();
    browse.helpIsTabStop = false;
    // This `activity` hides the outer one, so the form runs in the activity that the browse hands
    // over. `selecao` goes along to start new lines.
    browse.form([&](Activity& activity, FormCall call) {
        return CadastraBalancete(activity, std::move(call), selecao);
    });
    co_await browse.run();
}

} // namespace varenso
